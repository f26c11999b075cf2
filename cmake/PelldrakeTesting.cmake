# GoogleTest for every build: the installed package natively, built from its sources when
# cross-compiling for Windows (PELLDRAKE_GOOGLETEST_SOURCE: Debian's googletest package keeps
# them in /usr/src/googletest). Tests of cross builds run through CMAKE_CROSSCOMPILING_EMULATOR
# (Wine), so discovery waits until the tests run.
include(GoogleTest)

if(CMAKE_CROSSCOMPILING)
    find_path(PELLDRAKE_GOOGLETEST_SOURCE CMakeLists.txt
              PATHS /usr/src/googletest/googletest /usr/local/src/googletest/googletest
              DOC "The googletest folder of GoogleTest's sources, for builds of other platforms"
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT PELLDRAKE_GOOGLETEST_SOURCE)
        message(FATAL_ERROR "GoogleTest's sources were not found: install Debian's googletest "
                            "package or set PELLDRAKE_GOOGLETEST_SOURCE, or build with "
                            "-DPELLDRAKE_TESTS=OFF.")
    endif()
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${PELLDRAKE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    # GoogleTest's own sources are not held to our warning rules.
    target_compile_options(gtest PRIVATE -w)
    target_compile_options(gtest_main PRIVATE -w)
    # GoogleTest 1.11 and later name these targets themselves.
    if(NOT TARGET GTest::gtest)
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
else()
    find_package(GTest REQUIRED)
endif()

# How every test program's cases are found and run: listed when the tests run (see above), with
# a minute for that, by names without their parameter values, which can differ from build to
# build; each case then has five minutes.
set(PELLDRAKE_GTEST_DISCOVERY DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                              PROPERTIES TIMEOUT 300)

# pelldrake_add_gtest(NAME SOURCES src... [LIBS lib...] [NO_MAIN])
function(pelldrake_add_gtest name)
    cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    if(ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARG_LIBS})
    endif()
    gtest_discover_tests(${name} ${PELLDRAKE_GTEST_DISCOVERY})
endfunction()

# pelldrake_add_desktop_setups(NAME FILTER): the cases of the Qt test program NAME that match
# FILTER, run again on three desktops of their own: one whose only font is DejaVu Sans, one
# whose only font is Liberation Sans, and the DejaVu one on a screen of device pixel ratio 2.
function(pelldrake_add_desktop_setups name filter)
    set(common TEST_FILTER ${filter} ${PELLDRAKE_GTEST_DISCOVERY})
    gtest_discover_tests(${name} TEST_SUFFIX "@dejavu" EXTRA_ARGS "--only-font=DejaVu Sans"
                         ${common})
    gtest_discover_tests(${name} TEST_SUFFIX "@liberation"
                         EXTRA_ARGS "--only-font=Liberation Sans" ${common})
    gtest_discover_tests(${name} TEST_SUFFIX "@dejavu_x2"
                         EXTRA_ARGS "--only-font=DejaVu Sans" --scale=2 ${common})
endfunction()
