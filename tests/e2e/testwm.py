# What the window managers of the tests' own share: taking the root window's children and
# naming themselves on it as an EWMH window manager does.
from Xlib import X, Xatom


def take_root(d, name, supported):
    """Takes the map and configure requests of the root's children; announces the manager
    named, with the EWMH atoms given besides its check window. Answers the root window."""
    root = d.screen().root
    atom = d.intern_atom
    root.change_attributes(event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    check = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    for window in (root, check):
        window.change_property(atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW, 32, [check.id])
    check.change_property(atom("_NET_WM_NAME"), atom("UTF8_STRING"), 8, name)
    root.change_property(atom("_NET_SUPPORTED"), Xatom.ATOM, 32,
                         [atom("_NET_SUPPORTING_WM_CHECK")] + supported)
    d.flush()
    return root
