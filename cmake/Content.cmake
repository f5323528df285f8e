# The packer, and the targets that run it; see docs/content.md.

pkg_check_modules(PACKING REQUIRED IMPORTED_TARGET librsvg-2.0 libwebp vorbisenc vorbis ogg libzip libcrypto pugixml
                  freetype2)

# It shares only file formats with the engine, so work on the game never rebuilds it.
dusk_sources(pack_sources tools/pack)
add_library(packing OBJECT ${pack_sources} src/engine/assets/AssetManifest.cpp src/engine/storage/Digest.cpp
            src/engine/storage/Files.cpp src/engine/text/Glyph.cpp src/engine/text/Typeface.cpp
            src/engine/text/Utf8.cpp)
target_include_directories(packing PUBLIC src tools)
target_link_libraries(packing PUBLIC PkgConfig::PACKING)
target_compile_options(packing PUBLIC -O2 -fno-sanitize=all)
target_link_options(packing PUBLIC -fno-sanitize=all)
add_executable(pack tools/pack/main.cpp)
target_link_libraries(pack PRIVATE packing)

# Both always run, since the packer knows best what changed.
add_custom_target(content ALL
    COMMAND pack --source content --out ${CMAKE_BINARY_DIR}/packages
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Packing the content" VERBATIM)
add_custom_target(test_content
    COMMAND pack --source tests/content --out ${CMAKE_BINARY_DIR}/test-packages
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} COMMENT "Packing the test fixtures" VERBATIM)
