#!/usr/bin/python3
# A helper of the end-to-end tests: prints, one line each, every shown
# accessible object of the window titled argv[1] as a screen reader finds it
# over AT-SPI: depth, role, name, states, value and description, separated
# by "|".
# Exits 1 when no such window is there.
import sys

import pyatspi


def value_of(node):
    try:
        value = node.queryValue()
    except NotImplementedError:
        return ""
    text = getattr(value, "text", "") or ""
    return text if text else "%g" % value.currentValue


def walk(node, depth, out):
    if node is None:
        return
    states = node.getState()
    if depth > 0 and not states.contains(pyatspi.STATE_SHOWING):
        return
    names = sorted(pyatspi.stateToString(s) for s in states.getStates())
    out.append("%d|%s|%s|%s|%s|%s" % (depth, node.getRoleName(), node.name, ",".join(names), value_of(node),
                                      node.description))
    for child in node:
        walk(child, depth + 1, out)


def main():
    title = sys.argv[1]
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                lines = []
                walk(window, 0, lines)
                print("\n".join(lines))
                return 0
    return 1


sys.exit(main())
