# What `cmake --install` puts where, and the Debian package made from it.
# Only the program, its music decoder module and its desktop integration are
# installed: the tools, the benchmark and the tests stay in the build tree.
include(GNUInstallDirs)

set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS vornarium RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The music decoder module, which the program loads from this folder.
install(TARGETS vornarium-ffmpeg LIBRARY DESTINATION ${VORNARIUM_MODULE_DIR})

# The menu entry, and the entry that screen-saver front ends list.
install(FILES ${PACKAGING_DIR}/vornarium.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The second menu entry: the screen saver's settings window.
install(FILES ${PACKAGING_DIR}/vornarium-saver-settings.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/screensaver/vornarium.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications/screensavers)
# xscreensaver's description of the module (label, command line, text).
install(FILES ${PACKAGING_DIR}/xscreensaver/vornarium.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES ${PACKAGING_DIR}/org.vornarium.Vornarium.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon in the hicolor theme: the drawing itself and pictures made from it.
install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/vornarium.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/vornarium-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vornarium.png)
endforeach()

# The licence in Debian's machine-readable copyright format and the
# changelog, compressed, where Debian keeps them for every package (a native
# package: its changelog is changelog.gz).
find_program(GZIP_PROGRAM gzip REQUIRED)
install(FILES ${PACKAGING_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vornarium)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PACKAGING_DIR}/debian/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
    DEPENDS ${PACKAGING_DIR}/debian/changelog VERBATIM)
add_custom_target(vornarium_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vornarium)

# The manual page, compressed as Debian keeps them.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/vornarium.6.gz
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${PACKAGING_DIR}/vornarium.6 > ${CMAKE_BINARY_DIR}/vornarium.6.gz
    DEPENDS ${PACKAGING_DIR}/vornarium.6 VERBATIM)
add_custom_target(vornarium_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/vornarium.6.gz)
install(FILES ${CMAKE_BINARY_DIR}/vornarium.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# cpack -G DEB in the build folder: vornarium_VERSION_amd64.deb. The shared
# libraries the program and its music decoder module link (FFmpeg's among
# them) come from dpkg-shlibdeps; the font the overlay text asks fontconfig
# for is data, so it is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornarium)
set(CPACK_PACKAGE_VENDOR "Vornarium")
set(CPACK_PACKAGE_CONTACT "Vornarium developers <developers@vornarium.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen animated 3D aquarium")
set(CPACK_PACKAGE_DESCRIPTION
    "Vornarium fills the screen with an aquarium drawn in 3D: up to 50 fish of\n\
fifteen kinds swim, turn away from the glass and from each other, and chase\n\
food flakes that sink from the top, in front of a background picture with\n\
rising bubbles, fog and a tint that can cycle through colours. A right click\n\
opens its settings; it can also run as a screen saver module.")
# Section x11, where the screen-saver modules are. The music decoder module
# is a plug-in in a private folder, not a shared library in the library
# path: the maintainer scripts call no ldconfig (CPack adds the call only
# for libraries directly in lib/ or one folder below it).
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.vornarium.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# Qt's Wayland plug-in lets it draw on a Wayland desktop without X; Noto
# Sans CJK has the overlay's glyphs for Chinese and Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
