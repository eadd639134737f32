#!/usr/bin/env python3
"""Whether a window's title shows whole in openbox's title bar.

openbox_title.py WINDOW TITLE
    prints "<needed> <room>": the pixels the title takes in openbox's title font, and the
    pixels openbox leaves it in the frame of the window (X id WINDOW) on $DISPLAY

openbox draws the title with Pango (Xft) into a window of its frame, the label, less a blank
edge of 2 pixels each side, and puts an ellipsis in the middle of a title that is wider. The
label is read from the real frame; the font from openbox's configuration, found as openbox finds
it, and measured with the same font map openbox uses, so with the display's resolution and Xft
settings.
"""
import ctypes
import math
import os
import sys
import xml.etree.ElementTree as ElementTree

PANGO_SCALE = 1024
# What openbox takes from the label for its blank edges (render/font.c: x + 2, width - 4).
LABEL_EDGES = 4
WEIGHTS = {"normal": 400, "bold": 700}
STYLES = {"normal": 0, "oblique": 1, "italic": 2}


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
        ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
        ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
        ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
        ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
        ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p),
    ]


IS_VIEWABLE = 2
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XFree.argtypes = [ctypes.c_void_p]


def tree(display, window):
    """(parent, children) of a window, the children bottom to top."""
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not x11.XQueryTree(display, window, root, parent, children, count):
        sys.exit(f"no window {window:#x}")
    listed = [children[i] for i in range(count.value)]
    if children:
        x11.XFree(children)
    return parent.value, root.value, listed


def attributes(display, window):
    attrs = XWindowAttributes()
    x11.XGetWindowAttributes(display, window, ctypes.byref(attrs))
    return attrs


def label_width(display, client):
    """The width of the label in openbox's frame around the client window."""
    parent, root, _ = tree(display, client)
    frame = client
    while parent != root:
        frame = parent
        parent, root, _ = tree(display, frame)
    top = attributes(display, client).y
    _, _, parts = tree(display, frame)
    # The title bar: the widest shown part of the frame above the client.
    bars = [attributes(display, part) for part in parts]
    bars = [(a.width, part) for a, part in zip(bars, parts)
            if a.map_state == IS_VIEWABLE and a.y + a.height <= top and a.height > 4]
    if not bars:
        sys.exit("no title bar in the window's frame")
    bar = max(bars)[1]
    height = attributes(display, bar).height
    # The label: shown, wider than high, clear of the bar's edges, where the resize grips lie.
    labels = []
    for part in tree(display, bar)[2]:
        a = attributes(display, part)
        if (a.map_state == IS_VIEWABLE and a.width > a.height and a.y > 0
                and a.y + a.height < height):
            labels.append(a.width)
    if len(labels) != 1:
        sys.exit(f"{len(labels)} labels in the title bar, not one")
    return labels[0]


def config_file():
    """openbox's rc.xml, looked for as openbox does: the user's, then the system's."""
    home = os.environ.get("XDG_CONFIG_HOME") or os.path.expanduser("~/.config")
    folders = [home] + (os.environ.get("XDG_CONFIG_DIRS") or "/etc/xdg").split(":")
    for folder in folders:
        path = os.path.join(folder, "openbox", "rc.xml")
        if os.path.isfile(path):
            return path
    sys.exit("no openbox rc.xml")


def title_fonts():
    """(family, points, weight, style) of the titles of active and inactive windows."""
    namespace = "{http://openbox.org/3.4/rc}"
    theme = ElementTree.parse(config_file()).getroot().find(namespace + "theme")
    fonts = []
    for font in theme.iter(namespace + "font"):
        if font.get("place") in ("ActiveWindow", "InactiveWindow"):
            fonts.append((font.findtext(namespace + "name").strip(),
                          float(font.findtext(namespace + "size")),
                          WEIGHTS[font.findtext(namespace + "weight", "normal").strip()],
                          STYLES[font.findtext(namespace + "slant", "normal").strip()]))
    if not fonts:
        sys.exit("no title font in openbox's configuration")
    return fonts


def title_width(display, title, fonts):
    """The widest the title is in any of the fonts, in whole pixels, as openbox lays it out."""
    gobject = ctypes.CDLL("libgobject-2.0.so.0")
    pango = ctypes.CDLL("libpango-1.0.so.0")
    pangoxft = ctypes.CDLL("libpangoxft-1.0.so.0")
    pangoxft.pango_xft_get_font_map.restype = ctypes.c_void_p
    pangoxft.pango_xft_get_font_map.argtypes = [ctypes.c_void_p, ctypes.c_int]
    for name, restype in (("pango_font_map_create_context", ctypes.c_void_p),
                          ("pango_layout_new", ctypes.c_void_p),
                          ("pango_font_description_new", ctypes.c_void_p)):
        getattr(pango, name).restype = restype
    pango.pango_font_map_create_context.argtypes = [ctypes.c_void_p]
    pango.pango_layout_new.argtypes = [ctypes.c_void_p]
    for name in ("family", "size", "weight", "style"):
        getattr(pango, f"pango_font_description_set_{name}").argtypes = [
            ctypes.c_void_p, ctypes.c_char_p if name == "family" else ctypes.c_int]
    pango.pango_layout_set_font_description.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    pango.pango_layout_set_single_paragraph_mode.argtypes = [ctypes.c_void_p, ctypes.c_int]
    pango.pango_layout_set_text.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    pango.pango_layout_get_size.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                            ctypes.POINTER(ctypes.c_int)]
    gobject.g_object_unref.argtypes = [ctypes.c_void_p]

    font_map = pangoxft.pango_xft_get_font_map(display, x11.XDefaultScreen(display))
    context = pango.pango_font_map_create_context(font_map)
    widest = 0
    for family, points, weight, style in fonts:
        description = pango.pango_font_description_new()
        pango.pango_font_description_set_family(description, family.encode())
        pango.pango_font_description_set_size(description, int(points * PANGO_SCALE))
        pango.pango_font_description_set_weight(description, weight)
        pango.pango_font_description_set_style(description, style)
        layout = pango.pango_layout_new(context)
        pango.pango_layout_set_font_description(layout, description)
        pango.pango_layout_set_single_paragraph_mode(layout, 1)
        text = title.encode()
        pango.pango_layout_set_text(layout, text, len(text))
        width, height = ctypes.c_int(), ctypes.c_int()
        pango.pango_layout_get_size(layout, ctypes.byref(width), ctypes.byref(height))
        widest = max(widest, math.ceil(width.value / PANGO_SCALE))
        gobject.g_object_unref(layout)
    gobject.g_object_unref(context)
    return widest


def main():
    window, title = int(sys.argv[1], 0), sys.argv[2]
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("no display")
    room = label_width(display, window) - LABEL_EDGES
    print(title_width(display, title, title_fonts()), room)


if __name__ == "__main__":
    main()
