"""Finding settings and its objects on the accessibility bus, as a screen reader would."""
import sys
import time

import pyatspi


def find(node, test, depth=0):
    """The first object at or below node that passes test, or None."""
    if node is None or depth > 30:
        return None
    try:
        if test(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), test, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def application(name="settings"):
    """The program of that name on the bus, waited for a moment; the run ends when it never
    comes."""
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit("%s is not on the accessibility bus" % name)
