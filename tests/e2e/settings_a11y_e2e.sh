#!/usr/bin/env bash
# settings read and driven through the desktop's accessibility bus (AT-SPI), as a screen reader
# would: the board picture and its circles are there by name, and pressing the "USB Connector"
# circle shows its popup and checks its menu entry. A screenshot is kept in the artifacts folder.
source "$(dirname "$0")/preamble.sh"
bin=$1 artifacts=$2
mkdir -p "$artifacts"

start_x_session
# A session bus of our own, and the accessibility bus beside it.
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# Qt joins the accessibility bus when the desktop says assistive technology is on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$bin/settings" &
app=$!
trap 'kill $app $launcher $DBUS_SESSION_BUS_PID 2>/dev/null; stop_x_session' EXIT

main=$(wait_for_window '^Setup$')
wait_painted "$main"
# The help window shows itself shortly after start; it stays, as it does not matter here.
wait_for_window '^Instructions for Settings utility$' >/dev/null || fail "no help window"

# Debian's own interpreter: the AT-SPI bindings are a Debian package.
PYTHONPATH=$here /usr/bin/python3 - <<'PY' || fail "through AT-SPI"
import sys, time
import pyatspi
from atspi import application, find

def has(node, state):
    return node.getState().contains(state)

app = application()
board = find(app, lambda n: n.getRole() == pyatspi.ROLE_IMAGE and n.name == "USB-TR16-LX board")
if board is None:
    sys.exit("no graphic named after the board")
circle = find(board, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "USB Connector")
if circle is None:
    sys.exit("no 'USB Connector' button on the board")
print("circle:", circle.name, "/", circle.description)
if circle.description != "The USB connector on this board is a USB type B socket.":
    sys.exit("described as %r, not by the first line of its panel" % circle.description)
if has(circle, pyatspi.STATE_CHECKED):
    sys.exit("checked before it was pressed")

action = circle.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
print("actions:", names)
if "Press" not in names:
    sys.exit("no press action")
action.doAction(names.index("Press"))

def entry():
    return find(app, lambda n: n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
                and n.name == "USB Connector")

for _ in range(50):
    item = entry()
    if item is not None and has(item, pyatspi.STATE_CHECKED) and has(circle, pyatspi.STATE_CHECKED):
        break
    time.sleep(0.1)
else:
    sys.exit("after the press the menu entry or the circle is not checked")
# The application's top-level windows are its children.
windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
popup = next((w for w in windows if w is not None and w.name == "USB Connector"), None)
if popup is None or not has(popup, pyatspi.STATE_SHOWING):
    sys.exit("no popup 'USB Connector' showing on the accessibility bus")
print("popup shown, menu entry and circle checked")
PY
wait_for_window '^USB Connector$' >/dev/null || fail "the popup is not on the screen"
sleep 0.3
screenshot "$artifacts/settings-a11y-pressed.png"
echo "PASS"
