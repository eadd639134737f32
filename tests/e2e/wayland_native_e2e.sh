# Both programs on a Wayland desktop as a user starts them, with no platform chosen and an X11
# display named that cannot be reached: each comes up as the compositor's own (xdg-shell) window,
# known by its desktop entry's name, and settings draws at no less than the output's fractional
# scale (sway at 1.5 tells its clients 2; XWayland would draw at 1 and be stretched up).
#
# wayland_native_e2e.sh <programs> <artifacts>
source "$(dirname "$0")/preamble.sh"
bin=$1 artifacts=$2
source "$here/geometrydump.sh"
source "$here/wayland/session.sh"
export LC_ALL=C.UTF-8 LANGUAGE=
out=$artifacts/wayland-native
mkdir -p "$out"
dump=$out/geometry.txt
app="" pollix=""
stop_all() {
    for pid in $app $pollix; do kill "$pid" 2>/dev/null || true; done
    stop_wayland_session
}
trap stop_all EXIT

start_wayland_session sway 2
swaymsg output HEADLESS-1 mode 1920x1536 scale 1.5 >/dev/null || fail "sway took no scale of 1.5"
# As a desktop session starts programs: no platform chosen; the X11 display is not there.
unset QT_QPA_PLATFORM
export DISPLAY=:97 XDG_SESSION_TYPE=wayland

# Prints "<shell> <app id>" of the window with this title, once sway has it.
sway_shell() {
    for _ in $(seq 100); do
        swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        print(node.get("shell"), node.get("app_id"))
        sys.exit()
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))
sys.exit(1)' "$1" && return 0
        sleep 0.1
    done
}

BXO_GEOMETRY_DUMP=$dump "$bin/settings" 2>"$out/settings.log" &
app=$!
wait_dump_ready || fail "settings ended or takes no geometry requests: $(cat "$out/settings.log")"
shell=$(sway_shell Setup)
echo "settings: $shell"
[ "$shell" = "xdg_shell usbtr16-settings" ] || fail "settings' window is '$shell', not xdg_shell usbtr16-settings"
take_dump
scale=$(awk -F'\t' '$1 == "scale" && $2 == "Setup" { print $3; exit }' "$dump")
echo "settings draws at scale $scale on an output at 1.5"
awk -v s="${scale:-0}" 'BEGIN { exit !(s >= 1.5) }' || fail "drawn at scale '$scale', below the output's 1.5"

"$bin/pollix" 2>"$out/pollix.log" &
pollix=$!
shell=$(sway_shell Pollix)
echo "pollix: $shell"
[ "$shell" = "xdg_shell usbtr16-pollix" ] || fail "pollix's window is '$shell', not xdg_shell usbtr16-pollix"
echo "PASS"
