# GoogleTest for every build: the installed package natively, built from its sources when
# cross-compiling for Windows (PELLDRAKE_GOOGLETEST_SOURCE: Debian's googletest package keeps
# them in /usr/src/googletest). Tests of cross builds run through CMAKE_CROSSCOMPILING_EMULATOR
# (Wine), so discovery waits until the tests run.
include(GoogleTest)

# A test suite whose tools are missing is left out where it may be (a status line says which),
# but never in CI: there every suite runs or the configuration fails.
if("$ENV{CI}" STREQUAL "true")
    set(require_all_default ON)
else()
    set(require_all_default OFF)
endif()
option(PELLDRAKE_REQUIRE_ALL_TESTS
       "Fail the configuration when a tool a test suite needs is missing (ON where CI=true)"
       ${require_all_default})

# pelldrake_find_test_tools(RESULT WHAT [PROGRAMS name[=package]...]
#                           [FILES path[=package]...] [FONTS family[=package]...])
# Sets RESULT to whether every program (found as <NAME>_EXECUTABLE), file and font (asked of
# fontconfig) is there. If not, a status line says that WHAT (the tests that need them) is left
# out, or, under PELLDRAKE_REQUIRE_ALL_TESTS, the configuration fails naming what to install.
function(pelldrake_find_test_tools result what)
    cmake_parse_arguments(ARG "" "" "PROGRAMS;FILES;FONTS" ${ARGN})
    set(missing)
    set(packages)
    foreach(kind IN ITEMS PROGRAMS FILES FONTS)
        foreach(item IN LISTS ARG_${kind})
            string(REPLACE "=" ";" parts "${item}")
            list(GET parts 0 name)
            list(GET parts -1 package)
            if(kind STREQUAL "PROGRAMS")
                string(MAKE_C_IDENTIFIER "${name}_EXECUTABLE" variable)
                string(TOUPPER "${variable}" variable)
                # Debian keeps wine64 behind its wine, in /usr/lib/wine.
                find_program(${variable} ${name} PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
                set(found ${${variable}})
            elseif(kind STREQUAL "FILES")
                set(found FALSE)
                if(EXISTS "${name}")
                    set(found TRUE)
                endif()
            else()
                execute_process(COMMAND fc-list ":family=${name}" family
                                OUTPUT_VARIABLE families ERROR_QUIET)
                set(found FALSE)
                if(families MATCHES "[^ \n]")
                    set(found TRUE)
                endif()
                set(name "the font ${name}")
            endif()
            if(NOT found)
                list(APPEND missing "${name}")
                list(APPEND packages "${package}")
            endif()
        endforeach()
    endforeach()
    if(NOT missing)
        set(${result} TRUE PARENT_SCOPE)
        return()
    endif()
    list(REMOVE_DUPLICATES packages)
    list(JOIN missing ", " missing)
    list(JOIN packages " " packages)
    if(PELLDRAKE_REQUIRE_ALL_TESTS)
        message(FATAL_ERROR "Not found: ${missing} (Debian: ${packages}), needed by ${what}. "
                            "Every test suite must run here (PELLDRAKE_REQUIRE_ALL_TESTS, on "
                            "where CI=true): install them (scripts/install-deps.sh all installs "
                            "every test tool), or configure with -DPELLDRAKE_REQUIRE_ALL_TESTS=OFF "
                            "to leave those tests out.")
    endif()
    message(STATUS "Not found: ${missing} (Debian: ${packages}); left out: ${what}")
    set(${result} FALSE PARENT_SCOPE)
endfunction()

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
    # Every test program runs under Wine, on an X display (Xvfb where there is none), with
    # Wine's Tahoma as the dialog font.
    pelldrake_find_test_tools(PELLDRAKE_CAN_RUN_TESTS
        "the tests of this Windows build (unit, behaviour, e2e-windows)"
        PROGRAMS wine wine64 Xvfb=xvfb FILES /usr/share/wine/fonts/tahoma.ttf=fonts-wine)
else()
    find_package(GTest REQUIRED)
    set(PELLDRAKE_CAN_RUN_TESTS TRUE)
endif()

# How every test program's cases are found and run: listed when the tests run (see above), with
# a minute for that, by names without their parameter values, which can differ from build to
# build; each case then has five minutes. (Each call appends LABELS and the suite to these
# PROPERTIES.)
set(PELLDRAKE_GTEST_DISCOVERY DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                              PROPERTIES TIMEOUT 300)

# pelldrake_add_gtest(NAME SOURCES src... [LIBS lib...] [NO_MAIN] [LABEL suite])
# The cases carry the label of their suite (ctest -L): unit unless LABEL says otherwise.
function(pelldrake_add_gtest name)
    cmake_parse_arguments(ARG "NO_MAIN" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    set_property(TARGET ${name} PROPERTY PELLDRAKE_TEST_LABEL ${ARG_LABEL})
    if(ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest ${ARG_LIBS})
    else()
        target_link_libraries(${name} PRIVATE GTest::gtest_main ${ARG_LIBS})
    endif()
    if(PELLDRAKE_CAN_RUN_TESTS)
        gtest_discover_tests(${name} ${PELLDRAKE_GTEST_DISCOVERY} LABELS ${ARG_LABEL})
    endif()
endfunction()

# pelldrake_add_desktop_setups(NAME FILTER): the cases of the Qt test program NAME that match
# FILTER, run again on three desktops of their own: one whose only font is DejaVu Sans, one
# whose only font is Liberation Sans, and the DejaVu one on a screen of device pixel ratio 2.
# They keep the label of NAME's other cases.
function(pelldrake_add_desktop_setups name filter)
    pelldrake_find_test_tools(fonts_found
        "the cases of ${name} on desktops with one font (${filter})"
        FONTS "DejaVu Sans=fonts-dejavu-core" "Liberation Sans=fonts-liberation2")
    if(NOT fonts_found)
        return()
    endif()
    get_property(label TARGET ${name} PROPERTY PELLDRAKE_TEST_LABEL)
    set(common TEST_FILTER ${filter} ${PELLDRAKE_GTEST_DISCOVERY} LABELS ${label})
    gtest_discover_tests(${name} TEST_SUFFIX "@dejavu" EXTRA_ARGS "--only-font=DejaVu Sans"
                         ${common})
    gtest_discover_tests(${name} TEST_SUFFIX "@liberation"
                         EXTRA_ARGS "--only-font=Liberation Sans" ${common})
    gtest_discover_tests(${name} TEST_SUFFIX "@dejavu_x2"
                         EXTRA_ARGS "--only-font=DejaVu Sans" --scale=2 ${common})
endfunction()

# The checks that hold the pure libraries pure: what they link (scripts/check-pure-symbols.py)
# and what they can include (scripts/check-include-root.py).
pelldrake_find_test_tools(PELLDRAKE_CAN_CHECK_PURITY "the checks of the pure libraries (unit)"
                          PROGRAMS python3)
# What they link is held in the native build without sanitizers: the list names this toolchain's
# runtime, and the sanitizers and the fuzzer bring symbols of their own.
if(PELLDRAKE_CAN_CHECK_PURITY AND NOT CMAKE_CROSSCOMPILING AND NOT PELLDRAKE_SANITIZE
   AND NOT PELLDRAKE_FUZZ)
    set(PELLDRAKE_CAN_CHECK_SYMBOLS TRUE)
else()
    set(PELLDRAKE_CAN_CHECK_SYMBOLS FALSE)
endif()
set(PELLDRAKE_PURE_SYMBOLS ${PROJECT_SOURCE_DIR}/scripts/pure-symbols.txt)

# pelldrake_compile_command(VARIABLE TARGET): the C++ compiler and the flags TARGET's sources are
# compiled with (its include directories and those of what it links among them), as a list for
# add_test(... COMMAND_EXPAND_LISTS): for tests that compile a source of their own as TARGET's.
function(pelldrake_compile_command variable target)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    # The directory's definitions (add_compile_definitions) are not among the target's.
    get_property(directory_definitions DIRECTORY PROPERTY COMPILE_DEFINITIONS)
    list(TRANSFORM directory_definitions PREPEND -D)
    set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
    set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
    set(${variable}
        ${CMAKE_CXX_COMPILER} ${flags} ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
        "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>" ${directory_definitions}
        "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},$<SEMICOLON>-D>>"
        "$<$<BOOL:${includes}>:-I$<JOIN:${includes},$<SEMICOLON>-I>>"
        PARENT_SCOPE)
endfunction()

# pelldrake_add_pure_symbols_test(TARGET [LINKED library...])
# Holds the static library TARGET to scripts/pure-symbols.txt: whatever its objects need from
# outside it and the LINKED libraries (each held by a test of its own) must be on that list.
function(pelldrake_add_pure_symbols_test target)
    cmake_parse_arguments(ARG "" "" "LINKED" ${ARGN})
    if(NOT PELLDRAKE_CAN_CHECK_SYMBOLS)
        return()
    endif()
    set(linked)
    foreach(library IN LISTS ARG_LINKED)
        list(APPEND linked --linked $<TARGET_FILE:${library}>)
    endforeach()
    add_test(NAME ${target}_pure_symbols
             COMMAND ${PYTHON3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-pure-symbols.py
                     --allow ${PELLDRAKE_PURE_SYMBOLS} --nm ${CMAKE_NM} ${linked}
                     $<TARGET_FILE:${target}>)
    set_tests_properties(${target}_pure_symbols PROPERTIES LABELS unit)
endfunction()

# pelldrake_add_include_root_test(TARGET UNDER folder [FOUND header...] [NOT_FOUND header...])
# A source compiled as TARGET's sources are finds each FOUND header and none of the NOT_FOUND
# ones, which are all below UNDER: TARGET's include root keeps them out.
function(pelldrake_add_include_root_test target)
    cmake_parse_arguments(ARG "" "UNDER" "FOUND;NOT_FOUND" ${ARGN})
    if(NOT PELLDRAKE_CAN_CHECK_PURITY)
        return()
    endif()
    set(headers)
    foreach(header IN LISTS ARG_FOUND)
        list(APPEND headers --found ${header})
    endforeach()
    foreach(header IN LISTS ARG_NOT_FOUND)
        list(APPEND headers --not-found ${header})
    endforeach()
    pelldrake_compile_command(compile ${target})
    add_test(NAME ${target}_include_root
             COMMAND ${PYTHON3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-include-root.py
                     ${headers} --under ${ARG_UNDER} -- ${compile}
             COMMAND_EXPAND_LISTS)
    set_tests_properties(${target}_include_root PROPERTIES LABELS unit)
endfunction()
