find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(RUNTIME REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 freetype2 libunibreak openal vorbisfile
                  libwebp libdeflate pugixml sqlite3 libzip libcurl libcrypto snappy spdlog fmt)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
