#!/usr/bin/env bash
# A circle shows its active look exactly while its popup is the window manager's active window,
# whatever made it so: paths of pointer, keys, menus left open, menu entries and buttons pressed
# through the accessibility bus (AT-SPI) as a screen reader does, close boxes, Previous, Next and
# Done (tests/e2e/activelook.py). A failing step keeps a screenshot in the artifacts folder.
#
# active_look_e2e.sh <programs> <artifacts> <window manager>
set -euo pipefail
bin=$1 artifacts=$2 wm=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
out=$artifacts/active-look-$wm
mkdir -p "$out"

XSESSION_WM_NAME=$wm start_x_session
eval "$(dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# Qt joins the accessibility bus when the desktop says assistive technology is on. The paths
# find windows and entries by their English titles.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dump=$out/geometry.txt
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 BXO_GEOMETRY_DUMP="$dump" "$bin/settings" &
app=$!
trap 'kill $app $launcher $DBUS_SESSION_BUS_PID 2>/dev/null; stop_x_session' EXIT

main=$(wait_for_window '^Setup$')
wait_painted "$main"
# The help window shows itself shortly after the start; the paths begin without it.
help=$(wait_for_window '^Instructions for Settings utility$')
wmctrl -i -c "$help"
wait_for_no_window '^Instructions for Settings utility$'

# Debian's own interpreter: the AT-SPI bindings are a Debian package.
/usr/bin/python3 "$here/activelook.py" "$app" "$dump" "$out"
echo "PASS: the circles' active look follows the active window under $wm"
