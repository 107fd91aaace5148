# The idle watcher's sources of idle time: GNOME's idle monitor over D-Bus,
# the Wayland idle protocols bound through Qt's Wayland client extensions
# (their C and C++ glue generated from the protocol descriptions Debian
# ships), and the X server's MIT-SCREEN-SAVER extension.
find_package(Qt6 REQUIRED COMPONENTS DBus WaylandClient)
find_package(Qt6WaylandScannerTools REQUIRED)
find_package(X11 REQUIRED COMPONENTS Xss)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_package(PlasmaWaylandProtocols REQUIRED)
qt6_generate_wayland_protocol_client_sources(vornarium_app FILES
    ${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml
    ${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml)
target_link_libraries(vornarium_app PUBLIC Qt6::DBus Qt6::WaylandClient Qt6::GuiPrivate X11::Xss)

# The idle watcher's tanks shown and hidden many times, for their memory and
# descriptors (needs an X server).
add_executable(vornarium-saver-cycles bench/saver/SaverCycles.cpp)
target_link_libraries(vornarium-saver-cycles PRIVATE vornarium_app)
target_compile_definitions(vornarium-saver-cycles PRIVATE VORNARIUM_VERSION="${PROJECT_VERSION}")
