#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What assistive technology sees of a running program, through AT-SPI (pyatspi), printed one
# line per answer for the end-to-end scripts.
#
#   atspi_query.py APP role NAME          the AT-SPI role of the object named NAME
#   atspi_query.py APP key NAME           the key binding of its first action
#   atspi_query.py APP description NAME   its description
#   atspi_query.py APP window             the role of its first window
#   atspi_query.py APP focused            the focused object's name, then its ancestors' names
import sys

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            return app
    sys.exit("no application %s on the accessibility bus" % name)


def walk(obj):
    yield obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


# Hidden boxes may share a name with a shown one: the shown one is meant.
def named(app, name):
    for obj in walk(app):
        if obj.name == name and obj.getState().contains(pyatspi.STATE_SHOWING):
            return obj
    sys.exit("nothing named %r" % name)


def main():
    app = application(sys.argv[1])
    what = sys.argv[2]
    if what == "role":
        print(named(app, sys.argv[3]).getRoleName())
    elif what == "window":
        print(app.getChildAtIndex(0).getRoleName())
    elif what == "key":
        action = named(app, sys.argv[3]).queryAction()
        print(action.getKeyBinding(0) if action.nActions else "")
    elif what == "description":
        print(named(app, sys.argv[3]).description)
    elif what == "focused":
        for obj in walk(app):
            if obj.getState().contains(pyatspi.STATE_FOCUSED):
                names = []
                while obj is not None and obj.getRole() != pyatspi.ROLE_APPLICATION:
                    names.append(obj.name)
                    obj = obj.parent
                print("\n".join(names))
                return
        print("")


main()
