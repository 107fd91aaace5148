# What vornarium_app needs to talk to the desktop: the session bus (Qt6::DBus)
# for the screen-saver and inhibit services, and the Wayland idle-inhibit
# protocol, whose client glue is generated from wayland-protocols' description
# (wayland-scanner and qtwaylandscanner) and bound through Qt's Wayland client
# extension support. A window's wl_surface comes from Qt's native interface,
# a private header of QtGui.
find_package(Qt6 REQUIRED COMPONENTS DBus WaylandClient)
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
pkg_check_modules(WAYLAND_CLIENT REQUIRED IMPORTED_TARGET wayland-client)
qt6_generate_wayland_protocol_client_sources(vornarium_app FILES
    ${WAYLAND_PROTOCOLS_DIR}/unstable/idle-inhibit/idle-inhibit-unstable-v1.xml)
target_link_libraries(vornarium_app PUBLIC Qt6::DBus Qt6::WaylandClient Qt6::GuiPrivate PkgConfig::WAYLAND_CLIENT)
