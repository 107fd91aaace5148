# The catalogues: each translations/vornarium_LANG.ts is compiled by Qt's
# lrelease into build/translations/vornarium_LANG.qm, where the program in the
# build tree finds it, and installed to share/vornarium/translations/.
# scripts/update-translations.sh brings the .ts files up to date with the
# sources (lupdate).
set(VORNARIUM_LANGUAGES de fr es it pt_BR ru zh_CN ja)
find_program(LRELEASE_PROGRAM lrelease HINTS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(LRELEASE_PROGRAM lrelease)
if(NOT LRELEASE_PROGRAM)
    message(FATAL_ERROR "Qt 6's lrelease is missing (Debian: qt6-l10n-tools)")
endif()
set(VORNARIUM_QM_FILES)
foreach(language ${VORNARIUM_LANGUAGES})
    set(ts ${CMAKE_SOURCE_DIR}/translations/vornarium_${language}.ts)
    set(qm ${CMAKE_BINARY_DIR}/translations/vornarium_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
        COMMAND ${LRELEASE_PROGRAM} -silent -nounfinished ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} catalogue"
        VERBATIM)
    list(APPEND VORNARIUM_QM_FILES ${qm})
endforeach()
add_custom_target(vornarium_translations ALL DEPENDS ${VORNARIUM_QM_FILES})
add_dependencies(vornarium vornarium_translations)
install(FILES ${VORNARIUM_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vornarium/translations)
