#!/usr/bin/python3
# A window manager as slow as a busy one can be: it maps windows without telling their frame
# beforehand (no _NET_REQUEST_FRAME_EXTENTS), tells the frame only once a window is on the
# screen, and when it has granted a window's first size asked for after that, puts the window back
# at the size it was mapped with once the window has asked nothing for a while, as a configure
# worked out before the request and sent late does. Every request after that it grants. Each
# window put back is written to the log named.
#
# latewm.py <log>
import select
import sys

from Xlib import X, Xatom, display

from testwm import take_root

FRAME = [1, 1, 20, 4]  # left, right, top, bottom

d = display.Display()
atom = d.intern_atom
root = take_root(d, b"latewm", [atom("_NET_FRAME_EXTENTS")])

log = open(sys.argv[1], "a", buffering=1)
mapped_with = {}  # window id -> size at the map, until a size asked after it is granted
put_back = {}  # window id -> (window, size) to put back once requests have stopped
fields = {X.CWX: "x", X.CWY: "y", X.CWWidth: "width", X.CWHeight: "height"}
while True:
    if not d.pending_events() and put_back:
        if not select.select([d.fileno()], [], [], 0.3)[0]:
            for window, (width, height) in put_back.values():
                window.configure(width=width, height=height)
                log.write("put back 0x%x at %dx%d\n" % (window.id, width, height))
            put_back.clear()
            d.flush()
            continue
    event = d.next_event()
    if event.type == X.MapRequest:
        geometry = event.window.get_geometry()
        mapped_with[event.window.id] = (geometry.width, geometry.height)
        event.window.map()
        event.window.change_property(atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL, 32, FRAME)
    elif event.type == X.ConfigureRequest:
        asked = {name: getattr(event, name) for bit, name in fields.items() if event.value_mask & bit}
        event.window.configure(**asked)
        size = mapped_with.get(event.window.id)
        if size and size != (asked.get("width", size[0]), asked.get("height", size[1])):
            del mapped_with[event.window.id]
            put_back[event.window.id] = (event.window, size)
    d.flush()
