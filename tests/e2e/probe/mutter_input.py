#!/usr/bin/env python3
"""Injects pointer motion into a headless mutter through its remote-desktop
interface. Mutter ends the remote-desktop session when its caller's bus
connection closes, so one process keeps it: each line "move DX DY" read from
standard input moves the pointer; "ready" is printed once the session runs."""
import sys

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, args=None, reply="()"):
    return bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, args,
                         GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 5000, None)


session = call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession",
               reply="(o)").unpack()[0]
call(session, "org.gnome.Mutter.RemoteDesktop.Session", "Start")
print("ready", flush=True)
for line in sys.stdin:
    words = line.split()
    if words[:1] == ["move"]:
        call(session, "org.gnome.Mutter.RemoteDesktop.Session", "NotifyPointerMotionRelative",
             GLib.Variant("(dd)", (float(words[1]), float(words[2]))))
        print("moved", flush=True)
