#!/usr/bin/env python3
"""A stand-in for the desktop portal's file chooser on a private session bus.

    mock_portal.py URI LOG DELAY

Owns org.freedesktop.portal.Desktop and answers
org.freedesktop.portal.FileChooser.OpenFile: it writes what it was asked
(parent window, title, current folder, filters) as one line to LOG, hands
back the request's object path, and DELAY seconds later sends that
request's Response with URI as the chosen file ("cancel" for URI: the user
cancelled), and writes "responded" to LOG. It prints "ready" once it owns
the name.
"""
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>
"""

uri, log, delay = sys.argv[1], sys.argv[2], float(sys.argv[3])


def on_call(connection, sender, path, interface, method, parameters, invocation):
    parent, title, options = parameters.unpack()
    token = options.get("handle_token", "t")
    handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender.lstrip(":").replace(".", "_"), token)
    folder = bytes(options.get("current_folder", b"")).rstrip(b"\0")
    with open(log, "ab") as out:
        out.write(b"%s|%s|%s|%s\n" % (parent.encode(), title.encode(), folder,
                                      repr(options.get("filters")).encode()))
    invocation.return_value(GLib.Variant("(o)", (handle,)))

    def respond():
        if uri == "cancel":
            answer = GLib.Variant("(ua{sv})", (1, {}))
        else:
            answer = GLib.Variant("(ua{sv})", (0, {"uris": GLib.Variant("as", [uri])}))
        connection.emit_signal(sender, handle, "org.freedesktop.portal.Request", "Response", answer)
        connection.flush_sync(None)
        with open(log, "ab") as out:
            out.write(b"responded\n")
        return False

    GLib.timeout_add(int(delay * 1000), respond)


def on_bus(connection, name):
    info = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    connection.register_object("/org/freedesktop/portal/desktop", info.interfaces[0], on_call, None, None)


def on_name(connection, name):
    print("ready", flush=True)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop", Gio.BusNameOwnerFlags.NONE,
                 on_bus, on_name, None)
GLib.MainLoop().run()
