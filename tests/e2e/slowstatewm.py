#!/usr/bin/python3
# A window manager that takes a window on as mutter does, only slower: as it manages the window
# it places it (at the screen's top-left corner), a while later writes its state without
# maximised and maps it, and only a second after that sets the maximised state that the window
# asked for. A window maximised this way is restored by a request to remove the
# state, and otherwise keeps the whole screen. Each maximise and restore is written to the log
# named. No frames.
#
# slowstatewm.py <log>
import select
import sys
import time

from Xlib import X, Xatom, display

from testwm import take_root

d = display.Display()
screen = d.screen()
atom = d.intern_atom
STATE = atom("_NET_WM_STATE")
VERT = atom("_NET_WM_STATE_MAXIMIZED_VERT")
HORZ = atom("_NET_WM_STATE_MAXIMIZED_HORZ")
root = take_root(d, b"slowstatewm", [atom("_NET_FRAME_EXTENTS"), STATE, VERT, HORZ])

log = open(sys.argv[1], "a", buffering=1)
managed = {}  # window id -> window
restored = {}  # window id -> (x, y, width, height) of a maximised window
due = {}  # window id -> when it is maximised as it asked


def set_state(window, atoms):
    window.change_property(STATE, Xatom.ATOM, 32, atoms)


def maximise(window):
    due.pop(window.id, None)
    g = window.get_geometry()
    restored[window.id] = (g.x, g.y, g.width, g.height)
    window.configure(x=0, y=0, width=screen.width_in_pixels, height=screen.height_in_pixels)
    set_state(window, [VERT, HORZ])
    log.write("maximised 0x%x\n" % window.id)


def restore(window):
    x, y, width, height = restored.pop(window.id)
    window.configure(x=x, y=y, width=width, height=height)
    set_state(window, [])
    log.write("restored 0x%x\n" % window.id)


while True:
    if not d.pending_events():
        wait = max(0.0, min(due.values()) - time.monotonic()) if due else None
        if not select.select([d.fileno()], [], [], wait)[0]:
            now = time.monotonic()
            for wid in [w for w, when in due.items() if when <= now]:
                del due[wid]
                maximise(managed[wid])
            d.flush()
            continue
    event = d.next_event()
    if event.type == X.MapRequest:
        window = event.window
        asked = window.get_full_property(STATE, Xatom.ATOM)
        asked = set(asked.value) if asked else set()
        managed[window.id] = window
        window.change_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, [0, 0, 0, 0])
        window.configure(x=0, y=0)
        d.flush()
        time.sleep(0.3)
        set_state(window, [])
        window.map()
        if {VERT, HORZ} <= asked:
            due[window.id] = time.monotonic() + 1.0
    elif event.type == X.ConfigureRequest:
        if event.window.id not in restored:
            fields = {X.CWX: "x", X.CWY: "y", X.CWWidth: "width", X.CWHeight: "height"}
            event.window.configure(**{name: getattr(event, name)
                                      for bit, name in fields.items() if event.value_mask & bit})
    elif event.type == X.ClientMessage and event.client_type == STATE:
        action, first, second = event.data[1][:3]
        window = managed.get(event.window.id)
        if window is not None and {first, second} & {VERT, HORZ}:
            maximised = window.id in restored
            if maximised and action in (0, 2):
                restore(window)
            elif not maximised and action in (1, 2):
                maximise(window)
    elif event.type == X.DestroyNotify:
        for table in (managed, restored, due):
            table.pop(event.window.id, None)
    d.flush()
