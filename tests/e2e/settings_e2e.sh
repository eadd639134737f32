# settings in a real X server with openbox, driven by the real pointer and keyboard: the help
# window and its Start button in several starts, a circle lighting its group under the pointer,
# the popup's pointer rules, every popup's size and place with the window frame counted, the
# power jumper in the "External Power" popup moving with a click, and the main window's
# geometry once restored. Screenshots are kept in the artifacts folder.
source "$(dirname "$0")/preamble.sh"
bin=$1 artifacts=$2
mkdir -p "$artifacts"
# No session bus here: without one, libdbus would start one by forking, and a fork of a
# sanitized program with threads can hang in the child on the allocator's lock, leaving settings
# waiting for its bus. A bus that cannot be reached is refused at once.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus

screen=${XSESSION_SCREEN:-1280x1024x24}
screen_w=${screen%%x*} screen_rest=${screen#*x}
screen_h=${screen_rest%%x*}

# Where the board image lies in the main window's client coordinates, from a screenshot of the
# maximised main window with nothing over the board's top-left part: sets BOARD_X BOARD_Y (screen)
# and BOARD_CX BOARD_CY (client).
find_board() {
    local shot=$1 mid_x client_y
    window_geometry "$main"
    # The client area is white; the menu bar above it is not.
    client_y=$(convert "$shot" -crop "1x60+$((WIN_X + WIN_W - 40))+$WIN_Y" +repage txt:- |
        awk -v y="$WIN_Y" 'NR > 1 && /#FFFFFF/ && !found { print y + NR - 2; found = 1 }')
    mid_x=$((WIN_X + WIN_W / 2))
    BOARD_Y=$(first_after_white "$shot" down "$mid_x" $((WIN_Y + 100)) $((WIN_H - 100)))
    BOARD_X=$(first_after_white "$shot" right "$WIN_X" $((BOARD_Y + 100)) "$WIN_W")
    [ -n "$BOARD_X" ] && [ -n "$BOARD_Y" ] && [ -n "$client_y" ] || fail "board image not found"
    BOARD_CX=$((BOARD_X - WIN_X)) BOARD_CY=$((BOARD_Y - client_y))
}

# Checks a popup's client size, the height of its memo below a panel panel_h high, and its
# outer top-left corner: the panel's place on the main window (dx, dy from the board image's
# top-left, in client coordinates, taken as screen coordinates), kept on the screen.
check_popup() {
    local id=$1 shot=$2 dx=$3 dy=$4 panel_h=$5 client=$6 x y memo
    outer_geometry "$id"
    x=$((BOARD_CX + dx)) y=$((BOARD_CY + dy))
    [ "$x" -lt 0 ] && x=0
    [ $((x + OUTER_W)) -gt "$screen_w" ] && x=$((screen_w - OUTER_W))
    [ "$y" -lt 0 ] && y=0
    [ $((y + OUTER_H)) -gt "$screen_h" ] && y=$((screen_h - OUTER_H))
    # The memo's white inside and its one-pixel frame above and below.
    memo=$(($(white_run_down "$shot" $((WIN_X + 9)) $((WIN_Y + panel_h)) $((WIN_H - panel_h))) + 2))
    echo "$(xdotool getwindowname "$id"): client ${WIN_W}x$WIN_H, memo $memo," \
        "outer ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y (expected $x,$y)"
    [ "${WIN_W}x$WIN_H" = "$client" ] || fail "client area ${WIN_W}x$WIN_H, not $client"
    [ "$memo" -eq 58 ] || fail "memo $memo pixels high, not 58"
    [ "$OUTER_X,$OUTER_Y" = "$x,$y" ] || fail "popup at $OUTER_X,$OUTER_Y, not $x,$y"
}

# Starts settings; shortly after, the help window shows itself over the main window, and Enter
# presses Start, which hides it and opens the "Filter Jumpers" popup pinned at the filter
# panel's place (552, 120 from the board image). Sets app, main and filter.
start_to_first_popup() {
    local shot=$1
    "$bin/settings" &
    app=$!
    main=$(wait_for_window '^Setup$')
    wait_painted "$main"
    wait_for_window '^Instructions for Settings utility$' >/dev/null || fail "no help window"
    sleep 0.5
    [ -z "${2:-}" ] || $2
    xdotool key Return
    wait_for_no_window '^Instructions for Settings utility$' || fail "Enter did not hide the help window"
    filter=$(wait_for_window '^Filter Jumpers$') || fail "Start did not open the Filter Jumpers popup"
    sleep 0.5
    screenshot "$shot"
    find_board "$shot"
    check_popup "$filter" "$shot" 552 120 9 201x118
}

help_is_centred() {
    local help main_x main_y main_w main_h help_centre_x help_centre_y
    help=$(wait_for_window '^Instructions for Settings utility$')
    window_geometry "$main"
    main_x=$WIN_X main_y=$WIN_Y main_w=$WIN_W main_h=$WIN_H
    window_geometry "$help"
    help_centre_x=$((WIN_X + WIN_W / 2)) help_centre_y=$((WIN_Y + WIN_H / 2))
    echo "help window centred at $help_centre_x,$help_centre_y; main window $main_x,$main_y ${main_w}x$main_h"
    [ $((help_centre_x - main_x - main_w / 2)) -le 40 ] && [ $((main_x + main_w / 2 - help_centre_x)) -le 40 ] ||
        fail "the help window is not centred over the main window"
    screenshot "$artifacts/settings-help.png"
}

start_x_session
app=
trap 'kill $app 2>/dev/null; stop_x_session' EXIT

# The first popup lands in the same place in every start.
for start in 1 2; do
    start_to_first_popup "$artifacts/settings-start-$start.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    wait_for_no_window '^Setup$'
done
start_to_first_popup "$artifacts/settings-start.png" help_is_centred
window_geometry "$filter"
xdotool mousemove $((WIN_X + WIN_W - 64 + 29)) $((WIN_Y + WIN_H - 44 + 12)) click 1
wait_for_no_window '^Filter Jumpers$' || fail "Done did not close the popup"
xdotool mousemove 5 5
sleep 0.5
screenshot "$artifacts/settings-idle.png"
board_x=$BOARD_X board_y=$BOARD_Y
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
check_popup "$popup" "$artifacts/settings-hover.png" 560 320 9 193x118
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
check_popup "$power" "$artifacts/settings-power-before.png" -200 520 97 265x206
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

# The two popups left: the USB connector's and the LED's, each over its panel's place while the
# pointer is on its circle (x, y from the board's corner).
hover_and_check() {
    local title=$1 shot=$2 x=$3 y=$4 id
    shift 4
    xdotool mousemove $((board_x + x)) $((board_y + y))
    id=$(wait_for_window "^$title\$")
    sleep 0.5
    screenshot "$shot"
    check_popup "$id" "$shot" "$@"
    xdotool mousemove $((board_x + 300)) $((board_y + 420))
    wait_for_no_window "^$title\$"
}
hover_and_check "USB Connector" "$artifacts/settings-usb.png" 52 236 -200 248 9 192x118
hover_and_check LED "$artifacts/settings-led.png" 52 116 -200 104 9 192x118

# Restored from maximised (a double click on the caption), the main window takes its own
# place and size, frame included.
xdotool mousemove $((screen_w / 2)) 8 click --repeat 2 --delay 100 1
for _ in $(seq 50); do
    outer_geometry "$main"
    [ "$OUTER_W" -lt "$screen_w" ] && break
    sleep 0.1
done
sleep 0.5
outer_geometry "$main"
screenshot "$artifacts/settings-restored.png"
echo "restored main window: outer ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y"
[ "${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y" = "961x700 at 314,83" ] ||
    fail "the restored main window is not 961x700 at 314,83"
echo "PASS"
