# Under a window manager that tells a popup's frame only once the popup is on the screen, and
# then puts the popup back at the size it was mapped with after granting the size derived for the
# frame, the popup still ends at its size for that frame, with its memo as designed; a size the
# window is given after that, even the old one, is kept.
#
# late_frame_e2e.sh <programs> <artifacts>
source "$(dirname "$0")/preamble.sh"
bin=$1 out=$2/late-frame
source "$here/geometrydump.sh"
mkdir -p "$out"
dump=$out/geometry.txt
export LATEWM_LOG=$out/latewm.log
rm -f "$LATEWM_LOG"

app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; stop_x_session' EXIT
XSESSION_WM_NAME=latewm start_x_session

BXO_GEOMETRY_DUMP=$dump "$bin/settings" &
app=$!
help=$(wait_for_window '^Instructions for Settings utility$')
settled "$help"
take_dump
click_control "Instructions for Settings utility" "$help" StartButton
filter=$(wait_for_window '^Filter Jumpers$')
settled "$filter"
take_dump
window_geometry "$filter"
control_geometry "Filter Jumpers" StatusMemo
echo "Filter Jumpers: client ${WIN_W}x$WIN_H, memo $CTRL_H; the window manager: $(cat "$LATEWM_LOG")"
grep -q "^put back 0x$(printf '%x' "$filter") at 201x122$" "$LATEWM_LOG" ||
    { echo "FAIL: the window manager did not put the popup back at its size before the frame"; exit 1; }
# The frame is 1, 1, 20, 4: at least 194 x 122 with it, the panel 201 wide.
[ "${WIN_W}x$WIN_H memo $CTRL_H" = "201x118 memo 58" ] ||
    { echo "FAIL: popup client ${WIN_W}x$WIN_H, memo $CTRL_H; not 201x118, memo 58"; exit 1; }

for size in 260x160 201x122; do
    xdotool windowsize "$filter" "${size%x*}" "${size#*x}"
    settled "$filter"
    window_geometry "$filter"
    [ "${WIN_W}x$WIN_H" = "$size" ] || { echo "FAIL: resized to $size, the popup is ${WIN_W}x$WIN_H"; exit 1; }
done
echo "PASS: the popup keeps its size for the frame told late, and then any size it is given"
