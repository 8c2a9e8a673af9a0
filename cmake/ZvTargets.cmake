# zv_platform_library(<name> SOURCES <files...> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# One shared library per platform stand-in, with its public headers under include/.
function(zv_platform_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    if(ARG_DEPS)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
    if(ARG_PRIVATE_DEPS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
    endif()
    # Internal calls bind inside the library, as they do in a DLL. Under clang's sanitizers
    # the runtime lives in the executable, so a library leaves its symbols open there.
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
    if(NOT ZV_FUZZ)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# zv_test(<name> SOURCES <files...> DEPS <targets...>)
function(zv_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    zv_caller_executable(${name})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# An executable that calls into the module and the stand-ins as another module would.
# Built as position-independent code (not merely PIE) so that it reaches their exported
# variables through the GOT instead of copying them: the libraries bind their own
# references locally (-Bsymbolic), and a copy in the executable would be a second variable.
function(zv_caller_executable name)
    target_compile_options(${name} PRIVATE -fPIC)
endfunction()
