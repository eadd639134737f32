"""Presses a button of settings through the accessibility bus, as a screen reader would.

press.py <window title> <button name>   a push button of that window (a circle on the board is
                                        a push button of the main window, named by its popup)
press.py --entry <entry name>           a menu entry of the program, its menu closed

PRESS_PROGRAM names another program on the bus than settings.
"""
import os
import sys

import pyatspi

sys.path.insert(0, __file__.rsplit("/", 2)[0])
from atspi import application, find  # noqa: E402

app = application(os.environ.get("PRESS_PROGRAM", "settings"))
if sys.argv[1] == "--entry":
    name = sys.argv[2]
    entry = find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name)
    if entry is None:
        sys.exit("no menu entry %r" % name)
    action = entry.queryAction()
    action.doAction(0)
    sys.exit()
title, name = sys.argv[1], sys.argv[2]
# The application's windows are its children (fillers on Wayland, frames on X11).
window = next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
               if w is not None and w.name == title), None)
if window is None:
    sys.exit("no window %r on the accessibility bus" % title)
button = find(window, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == name)
if button is None:
    sys.exit("no button %r in %r" % (name, title))
action = button.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
if "Press" not in names:
    sys.exit("%r has no press action (%s)" % (name, ", ".join(names)))
action.doAction(names.index("Press"))
