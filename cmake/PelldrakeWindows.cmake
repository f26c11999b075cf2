# What every Windows build shares: 8-bit ("A") forms throughout, programs that load on Windows XP
# SP3 in the 32-bit build, resources, and the check of what the programs import.
enable_language(RC)
add_compile_definitions(_WIN32_WINNT=0x0501 WINVER=0x0501 NOMINMAX WIN32_LEAN_AND_MEAN)
# The shipping build's programs carry no symbol table and no debug sections.
add_link_options($<$<CONFIG:MinSizeRel>:-s>)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    add_link_options(-Wl,--major-subsystem-version,5,--minor-subsystem-version,1
                     -Wl,--major-os-version,5,--minor-os-version,1)
endif()

set(PELLDRAKE_IMPORT_CHECK ${CMAKE_CURRENT_LIST_DIR}/check_pe_imports.sh)

# pelldrake_check_windows_imports(TARGET)
# After every link of the program, checks that it imports only DLLs that every Windows has, and
# in 32-bit builds that it is marked for Windows XP and imports nothing XP lacks; the same check
# is a test where tests are built.
function(pelldrake_check_windows_imports target)
    set(check ${PELLDRAKE_IMPORT_CHECK} ${CMAKE_OBJDUMP})
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        list(APPEND check --windows-xp)
    endif()
    list(APPEND check $<TARGET_FILE:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD COMMAND ${check} VERBATIM)
    if(PELLDRAKE_TESTS)
        add_test(NAME ${target}_imports COMMAND ${check})
        set_tests_properties(${target}_imports PROPERTIES LABELS imports)
    endif()
endfunction()
