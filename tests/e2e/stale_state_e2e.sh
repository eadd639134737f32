# Under a window manager that takes the main window on slowly, writing its state first without
# maximised and the maximised state it asked for only later, and with the program busy just
# after it read that first state (slowstate.so), the main window ends maximised over the whole
# screen: the state the program read and the one that overtook it reach its window one behind
# the other, and the first is no restore to act on.
#
# stale_state_e2e.sh <programs> <artifacts> <slowstate.so>
source "$(dirname "$0")/preamble.sh"
bin=$1 out=$2/stale-state slow=$3
source "$here/geometrydump.sh"
mkdir -p "$out"
export SLOWSTATEWM_LOG=$out/slowstatewm.log SLOWSTATE_LOG=$out/slowstate.log
rm -f "$SLOWSTATEWM_LOG" "$SLOWSTATE_LOG"

app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; stop_x_session' EXIT
XSESSION_WM_NAME=slowstatewm start_x_session

LD_PRELOAD=$slow "$bin/settings" &
app=$!
main=$(wait_for_window '^Setup$')
maximised="maximised 0x$(printf '%x' "$main")"
for _ in $(seq 100); do
    grep -qx "$maximised" "$SLOWSTATEWM_LOG" && break
    sleep 0.1
done
grep -qx "$maximised" "$SLOWSTATEWM_LOG" || fail "the window manager never maximised the main window"
# The program's answer to the states it read, if any, has reached the window manager by the time
# its help window is on the screen and the main window has held still.
wait_for_window '^Instructions for Settings utility$' >/dev/null || fail "no help window"
settled "$main"
window_geometry "$main"
state=$(xprop -id "$main" _NET_WM_STATE)
echo "main window ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y, $state; the window manager: $(tr '\n' ' ' <"$SLOWSTATEWM_LOG")"
grep -qx "held 0x$(printf '%x' "$main")" "$SLOWSTATE_LOG" ||
    fail "the program never read its main window's state without maximised"
[[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] || fail "main window not maximised ($state)"
! grep -q "^restored" "$SLOWSTATEWM_LOG" || fail "the program asked the window manager to restore its main window"
screen=${XSESSION_SCREEN:-1280x1024x24}
[ "${WIN_W}x$WIN_H at $WIN_X,$WIN_Y" = "${screen%x*} at 0,0" ] ||
    fail "main window ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y, not the whole screen ${screen%x*}"
echo "PASS: the main window stays maximised through the state it read before"
