#!/usr/bin/env bash
# settings in a real X server with openbox, driven by the real pointer and keyboard: the help
# window and its Start button, a circle lighting its group under the pointer, the popup's
# pointer rules, and the power jumper in the "External Power" popup moving with a click.
# Screenshots are kept in the artifacts folder.
set -euo pipefail
bin=$1 artifacts=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"
mkdir -p "$artifacts"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x_session
"$bin/settings" &
app=$!
trap 'kill $app 2>/dev/null; stop_x_session' EXIT

main=$(wait_for_window '^Setup$')
wait_painted "$main"
# Shortly after start the help window shows itself over the main window; Enter presses Start,
# which hides it and opens the "Filter Jumpers" popup pinned. Done closes that.
help=$(wait_for_window '^Instructions for Settings utility$') || fail "no help window"
sleep 0.5
window_geometry "$main"
main_x=$WIN_X main_y=$WIN_Y main_w=$WIN_W main_h=$WIN_H
window_geometry "$help"
help_centre_x=$((WIN_X + WIN_W / 2)) help_centre_y=$((WIN_Y + WIN_H / 2))
echo "help window centred at $help_centre_x,$help_centre_y; main window $main_x,$main_y ${main_w}x$main_h"
[ $((help_centre_x - main_x - main_w / 2)) -le 40 ] && [ $((main_x + main_w / 2 - help_centre_x)) -le 40 ] ||
    fail "the help window is not centred over the main window"
screenshot "$artifacts/settings-help.png"
xdotool key Return
wait_for_no_window '^Instructions for Settings utility$' || fail "Enter did not hide the help window"
filter=$(wait_for_window '^Filter Jumpers$') || fail "Start did not open the Filter Jumpers popup"
sleep 0.5
screenshot "$artifacts/settings-start.png"
window_geometry "$filter"
xdotool mousemove $((WIN_X + WIN_W - 64 + 29)) $((WIN_Y + WIN_H - 44 + 12)) click 1
wait_for_no_window '^Filter Jumpers$' || fail "Done did not close the popup"
xdotool mousemove 5 5
sleep 0.5
window_geometry "$main"
screenshot "$artifacts/settings-idle.png"

# Find the board's top-left corner on the white client area, below the heading label.
mid_x=$((WIN_X + WIN_W / 2))
board_y=$(first_after_white "$artifacts/settings-idle.png" down "$mid_x" $((WIN_Y + 100)) $((WIN_H - 100)))
board_x=$(first_after_white "$artifacts/settings-idle.png" right "$WIN_X" $((board_y + 100)) "$WIN_W")
[ -n "$board_x" ] && [ -n "$board_y" ] || fail "board image not found"
echo "board at $board_x,$board_y"

# Blue on the left part of an "Input Header" ring (board coordinates of the highlight's corner).
ring_blue() { mean_channel "$1" b $((board_x + $2 + 16)) $((board_y + $3 + 30)) 12 12; }
blue_before=$(ring_blue "$artifacts/settings-idle.png" 184 456)
led_before=$(mean_channel "$artifacts/settings-idle.png" b $((board_x + 8)) $((board_y + 112)) 8 8)

# Pointer onto the upper screw-terminal circle: the whole "Input Header" group lights and its
# popup appears.
xdotool mousemove $((board_x + 184 + 180)) $((board_y + 312 + 36))
popup=$(wait_for_window '^Input Header$')
sleep 0.5
screenshot "$artifacts/settings-hover.png"
blue_after=$(ring_blue "$artifacts/settings-hover.png" 184 456)
led_after=$(mean_channel "$artifacts/settings-hover.png" b $((board_x + 8)) $((board_y + 112)) 8 8)
echo "lower terminal ring blue: $blue_before -> $blue_after; LED: $led_before -> $led_after"
[ "$blue_after" -gt $((blue_before + 10)) ] || fail "the other members of the group did not light"
[ "$led_after" -eq "$led_before" ] || fail "a circle of another group changed"

# Away, not into the popup: the popup goes.
xdotool mousemove $((board_x + 300)) $((board_y + 420))
wait_for_no_window '^Input Header$' || fail "the popup stayed after the pointer left the circle"
sleep 0.3
screenshot "$artifacts/settings-left.png"
blue_left=$(ring_blue "$artifacts/settings-left.png" 184 456)
[ "$blue_left" -eq "$blue_before" ] || fail "the group stayed lit ($blue_left)"

# Click: pinned, it stays when the pointer goes.
xdotool mousemove $((board_x + 184 + 180)) $((board_y + 312 + 36))
wait_for_window '^Input Header$' >/dev/null
xdotool click 1
xdotool mousemove $((board_x + 300)) $((board_y + 420))
sleep 1
xdotool search --onlyvisible --name '^Input Header$' >/dev/null || fail "a pinned popup closed"
screenshot "$artifacts/settings-pinned.png"

# The power popup: click the drawn jumper, the shunt moves and "External Powered" is checked.
xdotool mousemove $((board_x + 50)) $((board_y + 420))
power=$(wait_for_window '^External Power$')
xdotool click 1
sleep 0.5
window_geometry "$power"
jumper_x=$((WIN_X + 36)) jumper_y=$((WIN_Y + 32))
screenshot "$artifacts/settings-power-before.png"
left_before=$(mean_channel "$artifacts/settings-power-before.png" r "$jumper_x" "$jumper_y" 14 18)
radio_before=$(mean_channel "$artifacts/settings-power-before.png" g $((WIN_X + 8)) $((WIN_Y + 72)) 16 17)
xdotool mousemove $((jumper_x + 21)) $((jumper_y + 9)) click 1
sleep 0.5
xdotool mousemove $((board_x + 300)) $((board_y + 420))
sleep 0.5
screenshot "$artifacts/settings-power-after.png"
left_after=$(mean_channel "$artifacts/settings-power-after.png" r "$jumper_x" "$jumper_y" 14 18)
radio_after=$(mean_channel "$artifacts/settings-power-after.png" g $((WIN_X + 8)) $((WIN_Y + 72)) 16 17)
echo "jumper left part red: $left_before -> $left_after; radio: $radio_before -> $radio_after"
[ "$left_after" -ne "$left_before" ] || fail "the shunt did not move"
[ "$radio_after" -ne "$radio_before" ] || fail "External Powered did not become checked"
echo "PASS"
