# The Linux programs' own texts in other languages, with Qt's tools: a catalogue per program and
# language in translations/, CATALOGUE_LANGUAGE.ts (English is the texts' own language and has
# none). `cmake --build --preset linux --target update_translations` brings the catalogues up to
# date with the sources (lupdate); the build turns each into CATALOGUE_LANGUAGE.qm (lrelease).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# How lupdate writes a catalogue: without the sources' line numbers, which would change with
# every edit, and without texts the sources no longer have. The rules' pure code marks its texts
# with TRANSLATABLE(context, text), Qt's QT_TRANSLATE_NOOP under a name of its own.
set(PELLDRAKE_LUPDATE_OPTIONS -no-obsolete -locations none
    -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE)

# pelldrake_add_translations(TARGET CATALOGUE OUTPUT_LOCATION FOLDER [QM_FILES VARIABLE]
#                            [ALSO_FROM TARGET...])
# The texts of TARGET's sources (a target of this folder), and of the ALSO_FROM targets' (defined
# before), translated by the catalogues
# translations/CATALOGUE_*.ts: built with TARGET into FOLDER, installed into
# share/pelldrake/translations, where the programs look beside their own folder (FOLDER is
# share/pelldrake/translations beside the build's programs). A test holds each catalogue
# complete and in step with the sources. VARIABLE names the .qm files.
function(pelldrake_add_translations target catalogue)
    cmake_parse_arguments(ARG "" "OUTPUT_LOCATION;QM_FILES" "ALSO_FROM" ${ARGN})
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${catalogue}_*.ts)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${ARG_OUTPUT_LOCATION})
    set(sources)
    foreach(source_target IN ITEMS ${target} ${ARG_ALSO_FROM})
        get_target_property(target_sources ${source_target} SOURCES)
        get_target_property(target_folder ${source_target} SOURCE_DIR)
        foreach(source IN LISTS target_sources)
            if(source MATCHES "\\.(cpp|h)$" AND NOT source MATCHES "\\$<")
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_folder})
                list(APPEND sources ${source})
            endif()
        endforeach()
    endforeach()
    qt6_add_lupdate(${target} TS_FILES ${ts_files} SOURCES ${sources}
                    OPTIONS ${PELLDRAKE_LUPDATE_OPTIONS})
    qt6_add_lrelease(${target} TS_FILES ${ts_files} OPTIONS -silent
                     QM_FILES_OUTPUT_VARIABLE qm_files)
    include(GNUInstallDirs)
    install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/pelldrake/translations)
    if(ARG_QM_FILES)
        set(${ARG_QM_FILES} ${qm_files} PARENT_SCOPE)
    endif()
    set_property(GLOBAL PROPERTY PELLDRAKE_TRANSLATIONS_${catalogue} ${qm_files})
    set_property(GLOBAL PROPERTY PELLDRAKE_TRANSLATIONS_TARGET_${catalogue} ${target}_lrelease)

    if(PELLDRAKE_TESTS)
        # lupdate run as update_translations runs it, into copies of the catalogues.
        list(JOIN PELLDRAKE_LUPDATE_OPTIONS " " options)
        add_test(NAME ${catalogue}_translations_check
                 COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-translations.sh
                         $<TARGET_FILE:Qt6::lupdate>
                         ${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake
                         ${CMAKE_CURRENT_BINARY_DIR}/.lupdate/${target}_project.cmake
                         "${options}" ${ts_files}
                 COMMAND_EXPAND_LISTS)
        set_tests_properties(${catalogue}_translations_check PROPERTIES LABELS unit)
    endif()
endfunction()

# pelldrake_copy_translations(TARGET FOLDER CATALOGUE...)
# Copies of the built catalogues (made by pelldrake_add_translations before) in FOLDER, made with
# TARGET: for a program of the build tree that shows texts of another program's catalogue, as the
# installed programs share one folder of them.
function(pelldrake_copy_translations target folder)
    set(copies)
    foreach(catalogue IN LISTS ARGN)
        get_property(qm_files GLOBAL PROPERTY PELLDRAKE_TRANSLATIONS_${catalogue})
        get_property(made_by GLOBAL PROPERTY PELLDRAKE_TRANSLATIONS_TARGET_${catalogue})
        foreach(qm_file IN LISTS qm_files)
            get_filename_component(name ${qm_file} NAME)
            add_custom_command(
                OUTPUT ${folder}/${name}
                COMMAND ${CMAKE_COMMAND} -E copy ${qm_file} ${folder}/${name}
                DEPENDS ${qm_file} ${made_by}
                VERBATIM)
            list(APPEND copies ${folder}/${name})
        endforeach()
    endforeach()
    add_custom_target(${target}_translation_copies DEPENDS ${copies})
    add_dependencies(${target} ${target}_translation_copies)
endfunction()
