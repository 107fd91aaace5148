# The widget tests that run once per shipped language: the dialogs' captions
# at scale 1 and 2, and with a 14-point desktop font, with the language's
# catalogue loaded (the catalogues are
# built before the tests), and the catalogues' own checks.
add_dependencies(vornarium_qt_tests vornarium_translations)
target_compile_definitions(vornarium_qt_tests PRIVATE
    VORNARIUM_TRANSLATIONS_SOURCE="${CMAKE_SOURCE_DIR}/translations")
foreach(language ${VORNARIUM_LANGUAGES})
    foreach(scale 1 2)
        add_test(NAME DialogsUpClose.CaptionsIn_${language}_AtScaleFactor${scale}
            COMMAND vornarium_qt_tests --gtest_filter=DialogsUpClose.CaptionsFit*)
        set_tests_properties(DialogsUpClose.CaptionsIn_${language}_AtScaleFactor${scale} PROPERTIES
            LABELS qt TIMEOUT 120
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${scale};VORNARIUM_TEST_LANGUAGE=${language}")
    endforeach()
    add_test(NAME DialogsUpClose.CaptionsIn_${language}_AtDesktopFont14
        COMMAND vornarium_qt_tests --gtest_filter=DialogsUpClose.CaptionsFit*)
    set_tests_properties(DialogsUpClose.CaptionsIn_${language}_AtDesktopFont14 PROPERTIES
        LABELS qt TIMEOUT 120
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORNARIUM_TEST_DESKTOP_POINTS=14;VORNARIUM_TEST_LANGUAGE=${language}")
endforeach()
