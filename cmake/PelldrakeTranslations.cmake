# The Linux programs' own texts in other languages, with Qt's tools: a catalogue per program and
# language in translations/, CATALOGUE_LANGUAGE.ts (English is the texts' own language and has
# none). `cmake --build --preset linux --target update_translations` brings the catalogues up to
# date with the sources (lupdate); the build turns each into CATALOGUE_LANGUAGE.qm (lrelease).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# How lupdate writes a catalogue: without the sources' line numbers, which would change with
# every edit, and without texts the sources no longer have.
set(PELLDRAKE_LUPDATE_OPTIONS -no-obsolete -locations none)

# pelldrake_add_translations(TARGET CATALOGUE OUTPUT_LOCATION FOLDER [QM_FILES VARIABLE])
# The texts of TARGET's sources (a target of this folder) translated by the catalogues
# translations/CATALOGUE_*.ts: built with TARGET into FOLDER, installed into
# share/pelldrake/translations, where the programs look beside their own folder (FOLDER is
# share/pelldrake/translations beside the build's programs). A test holds each catalogue
# complete and in step with the sources. VARIABLE names the .qm files.
function(pelldrake_add_translations target catalogue)
    cmake_parse_arguments(ARG "" "OUTPUT_LOCATION;QM_FILES" "" ${ARGN})
    file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${catalogue}_*.ts)
    set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${ARG_OUTPUT_LOCATION})
    qt6_add_lupdate(${target} TS_FILES ${ts_files} OPTIONS ${PELLDRAKE_LUPDATE_OPTIONS})
    qt6_add_lrelease(${target} TS_FILES ${ts_files} OPTIONS -silent
                     QM_FILES_OUTPUT_VARIABLE qm_files)
    include(GNUInstallDirs)
    install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/pelldrake/translations)
    if(ARG_QM_FILES)
        set(${ARG_QM_FILES} ${qm_files} PARENT_SCOPE)
    endif()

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
