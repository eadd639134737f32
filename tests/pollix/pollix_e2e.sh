#!/usr/bin/env bash
# End to end: the real pollix of the build's bin/ under Xvfb with openbox, reading the stand-in
# USB library's simulated board. Arguments: the folder of the programs, the folder for the
# screenshots. Checks that
# - the system's loader refuses to start pollix without libBXUSB.so in lib/usbtr16 beside its
#   bin/ (even with one beside the program and in the current folder), and starts it with only
#   the library there;
# - the "Pollix" window appears at 194, 128 with the outer size 256 x 278, frame included;
# - changing the simulated inputs changes what it shows within a few ticks, and where: input 15
#   changes the leftmost digit, input 0 the rightmost; the same inputs give the same picture;
# - a status from the library shows, and with no board at all it shows the same picture as for
#   the stand-in's "no device" status 2;
# - closing the window ends the program cleanly (exit 0, so no sanitizer finding);
# - with --log, a line that cannot be written shows in the window's caption and on standard
#   error, and closing the window then ends with exit 1.
source "$(dirname "$0")/../e2e/preamble.sh"
bin=$(cd "$1" && pwd)
artifacts=$2
mkdir -p "$artifacts"
work=$(mktemp -d)
app=""

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT

# --- The library is linked at load time and found only in the package's folder beside bin/
# (RUNPATH $ORIGIN/../lib/usbtr16): not beside the program, not in the current folder.
mkdir -p "$work/tree/bin" "$work/tree/lib/usbtr16"
cp "$bin/pollix" "$work/tree/bin/pollix"
cp "$bin/../lib/usbtr16/libBXUSB.so" "$work/tree/bin/"
rc=0
(cd "$work/tree/bin" && QT_QPA_PLATFORM=offscreen timeout 30 ./pollix >/dev/null 2>"$work/loader.txt") ||
    rc=$?
[ "$rc" -eq 127 ] && grep -q 'libBXUSB.so' "$work/loader.txt" ||
    fail "pollix without libBXUSB.so in lib/usbtr16: exit $rc, $(cat "$work/loader.txt")"
echo "without the library in lib/usbtr16 the loader refuses: $(head -n 1 "$work/loader.txt")"
mv "$work/tree/bin/libBXUSB.so" "$work/tree/lib/usbtr16/"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/tree/bin/pollix" >/dev/null 2>&1 || rc=$?
[ "$rc" -eq 124 ] || fail "pollix with the library in lib/usbtr16 did not keep running (exit $rc)"
rm -rf "$work/tree"

# --- The simulated board: a file replaced atomically.
board=$work/board.txt
set_board() {
    printf '%s\n' "$@" >"$board.new"
    mv "$board.new" "$board"
}

shot() { import -window "$1" "$2"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
# Bounding box WxH+X+Y of the pixels where two pictures differ.
diff_box() {
    convert "$1" "$2" -compose difference -composite -threshold 0 -format '%@' info:
}
# Waits until the window's picture is no longer $2 and has settled; saves it as $3.
wait_changed() {
    local id=$1 from=$2 out=$3 start now
    start=$(date +%s%N)
    for _ in $(seq 60); do
        shot "$id" "$out"
        if differs "$from" "$out"; then
            now=$(date +%s%N)
            sleep 0.3
            shot "$id" "$out"
            echo "  changed after $(((now - start) / 1000000)) ms"
            [ $(((now - start) / 1000000)) -le 2000 ] || fail "the change took more than 2 s"
            return 0
        fi
        sleep 0.05
    done
    fail "the window did not change"
}
# Waits until the window shows exactly the picture $2.
wait_same() {
    local id=$1 expected=$2
    for _ in $(seq 40); do
        shot "$id" "$work/now.png"
        differs "$expected" "$work/now.png" || return 0
        sleep 0.05
    done
    fail "the window does not show $(basename "$expected") again"
}
close_window() {
    local id=$1 rc=0
    xdotool windowactivate --sync "$id" key alt+F4
    wait "$app" || rc=$?
    app=""
    [ "$rc" -eq 0 ] || fail "pollix ended with exit status $rc"
}

# A display of our own: other sessions on a developer's machine take the first free one from 90.
display=$((200 + $$ % 500))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
start_x_session "$display"
set_board "inputs = 0"
BXUSB_SIMULATION=$board "$bin/pollix" &
app=$!
id=$(wait_for_window '^Pollix$')
wait_painted "$id"

# --- Outer geometry, frame included, once openbox has framed the window.
geometry="" extents=""
for _ in $(seq 50); do
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*, [0-9]*' || true)
    IFS=', ' read -r fl fr ft fb <<<"${extents:-0, 0, 0, 0}"
    geometry="$((x - fl)),$((y - ft)) $((w + fl + fr))x$((h + ft + fb))"
    [ -n "$extents" ] && [ "$extents" != "0, 0, 0, 0" ] && [ "$geometry" = "194,128 256x278" ] && break
    sleep 0.1
done
echo "outer geometry: $geometry (frame ${extents:-none})"
if [ -z "$extents" ] || [ "$extents" = "0, 0, 0, 0" ]; then
    kill -0 "$XSESSION_WM" 2>/dev/null && echo "openbox runs" || echo "openbox has ended"
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_ACTIVE_WINDOW || true
    xprop -id "$id" WM_STATE _NET_WM_STATE || true
    xwininfo -id "$id" -tree | head -n 8 || true
    fail "openbox did not frame the window"
fi
[ "$geometry" = "194,128 256x278" ] || fail "outer geometry $geometry, expected 194,128 256x278"
wait_painted "$id"
window_geometry "$id"
half=$((WIN_W / 2))

echo "inputs all off"
shot "$id" "$work/off.png"

echo "input 15 on"
set_board "inputs = 0x8000"
wait_changed "$id" "$work/off.png" "$work/in15.png"
box=$(diff_box "$work/off.png" "$work/in15.png")
echo "  differs in $box"
IFS='x+' read -r bw bh bx by <<<"$box"
[ $((bx + bw)) -le "$half" ] && [ "$bw" -le 16 ] || fail "input 15 is not the leftmost digit"

echo "input 0 on"
set_board "inputs = 1"
wait_changed "$id" "$work/in15.png" "$work/in0.png"
box=$(diff_box "$work/off.png" "$work/in0.png")
echo "  differs in $box"
IFS='x+' read -r bw bh bx by <<<"$box"
[ "$bx" -ge "$half" ] && [ "$bw" -le 16 ] || fail "input 0 is not the rightmost digit"

echo "inputs 15 and 0 on"
set_board "inputs = 0b1000000000000001"
wait_changed "$id" "$work/in0.png" "$work/in15and0.png"
box=$(diff_box "$work/off.png" "$work/in15and0.png")
echo "  differs in $box"
IFS='x+' read -r bw bh bx by <<<"$box"
[ "$bx" -lt "$half" ] && [ $((bx + bw)) -gt "$half" ] || fail "not both ends changed"
cp "$work/in15and0.png" "$artifacts/pollix.png"
screenshot "$artifacts/pollix-screen.png"

echo "inputs all off again: the same picture as before"
set_board "inputs = 0"
wait_same "$id" "$work/off.png"

echo "status 7 from the simulated board"
set_board "inputs = 0" "status = 7"
wait_changed "$id" "$work/off.png" "$work/status7.png"
cp "$work/status7.png" "$artifacts/pollix-error.png"

echo "status 2 from the simulated board"
set_board "inputs = 0" "status = 2"
wait_changed "$id" "$work/status7.png" "$work/status2.png"
echo "and back to the inputs"
set_board "inputs = 0"
wait_same "$id" "$work/off.png"
close_window "$id"
wait_for_no_window '^Pollix$'

echo "--log: a line that cannot be written shows in the caption, and the exit status is 1"
# The log may not grow beyond 1 KiB; with SIGXFSZ ignored the write that reaches the limit
# falls short, and the next ones fail.
(
    trap '' XFSZ
    ulimit -f 1
    exec env BXUSB_SIMULATION="$board" "$bin/pollix" --log "$work/window.csv" --interval 10
) 2>"$work/window.err" &
app=$!
id=$(wait_for_window '^Pollix$')
failed=""
for flip in $(seq 400); do
    set_board "inputs = $((flip % 2))"
    failed=$(xdotool search --onlyvisible --name '^Pollix: log not written \(.+\)$' 2>/dev/null |
        head -n 1) || true
    [ -n "$failed" ] && break
    sleep 0.05
done
[ -n "$failed" ] || fail "no caption for the failed log; stderr: $(cat "$work/window.err")"
echo "  caption: $(xdotool getwindowname "$failed")"
grep -q "^usbtr16-pollix: cannot write the log '$work/window.csv': " "$work/window.err" ||
    fail "nothing said on standard error: $(cat "$work/window.err")"
rc=0
xdotool windowactivate --sync "$failed" key alt+F4
wait "$app" || rc=$?
app=""
[ "$rc" -eq 1 ] || fail "pollix ended with exit status $rc after the failed log, not 1"
wait_for_no_window '^Pollix'

echo "no board: the stand-in's 'no device' status 2"
"$bin/pollix" &
app=$!
id=$(wait_for_window '^Pollix$')
wait_painted "$id"
wait_same "$id" "$work/status2.png"
close_window "$id"

echo "pollix end to end: passed"
