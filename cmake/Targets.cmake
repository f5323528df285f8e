# Layers are object libraries, so that a component which only a template names is still linked in.

function(dusk_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(dusk_settings target)
    target_include_directories(${target} PRIVATE src tools)
    target_link_libraries(${target} PRIVATE PkgConfig::RUNTIME)
endfunction()

# A target that only carries a precompiled header for others to reuse.
function(dusk_precompiled target)
    file(CONFIGURE OUTPUT ${target}.cpp CONTENT "")
    add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/${target}.cpp)
    dusk_settings(${target})
    target_precompile_headers(${target} PRIVATE src/engine/core/Precompiled.h ${ARGN})
endfunction()

dusk_precompiled(precompiled)
dusk_precompiled(precompiled_engine)
dusk_precompiled(precompiled_tests <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gmock)

# The engine is optimised in every build: a debug game must still keep its frame rate.
target_compile_options(precompiled_engine PRIVATE $<$<CONFIG:Debug>:-O1>)

# dusk_layer(NAME FOLDER...): NAME_layers lists it and everything below it.
macro(dusk_layer name)
    dusk_sources(sources ${ARGN})
    add_library(${name} OBJECT ${sources})
    dusk_settings(${name})
    if("${name}" STREQUAL "engine")
        target_compile_options(engine PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(engine REUSE_FROM precompiled_engine)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
    list(APPEND dusk_layers ${name})
    set(${name}_layers ${dusk_layers})
endmacro()

# dusk_program(NAME TOP_LAYER SOURCE...)
function(dusk_program name top)
    add_executable(${name} ${ARGN})
    dusk_settings(${name})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    target_link_libraries(${name} PRIVATE ${${top}_layers})
    add_dependencies(${name} content)
endfunction()

# dusk_tests(NAME TOP_LAYER FOLDER...): also takes the helpers in tests/support/ of that layer and those below.
function(dusk_tests name top)
    dusk_sources(sources ${ARGN})
    list(TRANSFORM ${top}_layers PREPEND tests/support/ OUTPUT_VARIABLE support_folders)
    dusk_sources(support ${support_folders})
    add_executable(${name} ${sources} ${support})
    # Each test file keeps its own file-wide names (using enum, fixtures), which files compiled in one batch would share.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
    dusk_settings(${name})
    target_include_directories(${name} PRIVATE tests)
    target_compile_definitions(${name} PRIVATE DUSK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_precompile_headers(${name} REUSE_FROM precompiled_tests)
    target_link_libraries(${name} PRIVATE ${${top}_layers} GTest::gmock GTest::gtest_main PkgConfig::HTTPLIB)
    add_dependencies(${name} content test_content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)
endfunction()

include(GoogleTest)
