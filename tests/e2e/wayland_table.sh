# The window table of settings on a headless Wayland compositor at one output scale, in one
# start: the main window, the help window (client size from the compositor, and its place),
# Start's popup, a circle's popup opened by its accessible press action, the technical-support
# window's client size and, where the compositor takes an outside pointer and keyboard (sway),
# one opened by the pointer, two popups at once, a popup pinned by a click surviving the
# pointer's leaving, the pointer onto a popup's caption keeping it, the help window back at its
# place from the Help menu's keys; and the
# photograph on the screen pixel for pixel the picture for the scale. Then, in the support
# component's host (settings leaves these off): the installed-cards window at start and again
# from its File menu entry, listing the cards of a stand-in driver library, and calibration's
# message box on a board that gives no reading. One row a window, as the X11 table prints them.
#
# A popup is a part of its main window's surface tree drawn with its own caption strip: it is
# found on the screenshot by the strip's colour, and its outer top-left corner, less the main
# window's, is the panel's place (the board image's client place and the popup's offset), with
# no screen clamp: the compositor keeps it on the output itself.
#
# wayland_table.sh <programs> <artifacts> <weston|sway> <scale> <virtual pointer program>
#                  <support host> <folder of the stand-in driver library>
source "$(dirname "$0")/preamble.sh"
bin=$1 artifacts=$2 compositor=$3 scale=$4 WL_VIRTUAL_POINTER=$5 support_host=$6 stand_in=$7
source "$here/geometrydump.sh"
source "$here/wayland/session.sh"
# English: windows are found by their source captions.
export LC_ALL=C.UTF-8 LANGUAGE=
run=$compositor-$scale
out=$artifacts/wayland-$run
mkdir -p "$out"
dump=$out/geometry.txt
# The drawn frame of a popup (platform/drawnframe.h): the caption strip and border, in the
# palette's highlight colour.
caption_colour=308cc6 frame_border=2 frame_top=20

failures=0
fail() {
    echo "FAIL ($run): $*" >&2
    failures=$((failures + 1))
}

row() {
    printf '%-8s %-34s client %-9s want %-9s at %-10s want %-10s %s\n' "$run" "$@"
}

# Whether the program shows a window with this caption, by its own account. The run ends when
# the program has.
shown() {
    kill -0 "$app" 2>/dev/null || { echo "FAIL ($run): $program ended" >&2; exit 1; }
    take_dump >/dev/null && awk -F'\t' -v c="$1" '$1 == "window" && $3 == c { f = 1 } END { exit !f }' "$dump"
}

# Waits until the window with this caption is shown (yes) or not (no), up to 10 s.
wait_shown() {
    for _ in $(seq 100); do
        if shown "$1"; then [ "$2" = yes ] && return 0; else [ "$2" = no ] && return 0; fi
        sleep 0.1
    done
    return 1
}

# Sets DUMP_W DUMP_H: the client size the program gives the window with this caption.
dump_size() {
    read -r DUMP_W DUMP_H < <(awk -F'\t' -v c="$1" '$1 == "window" && $3 == c { print $6, $7; exit }' "$dump")
}

press() {
    PRESS_PROGRAM=$program PYTHONPATH=$here /usr/bin/python3 "$here/wayland/press.py" "$1" "$2" ||
        fail "$1: $2 not pressed"
}

# The text of the first text box of the program's window with this caption, on the
# accessibility bus.
window_text() {
    PYTHONPATH=$here /usr/bin/python3 - "$program" "$1" <<'PY'
import sys
import pyatspi
from atspi import application, find
app = application(sys.argv[1])
window = find(app, lambda n: n.getRole() == pyatspi.ROLE_FILLER and n.name == sys.argv[2])
box = find(window, lambda n: n.getRole() == pyatspi.ROLE_TEXT)
text = box.queryText() if box is not None else None
print(text.getText(0, text.characterCount) if text is not None else "")
PY
}

# Sets WIN_X WIN_Y WIN_W WIN_H: a window's place on the output and size (logical pixels), as
# sway has its surface's geometry.
sway_window() {
    read -r WIN_X WIN_Y WIN_W WIN_H < <(swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("name") == sys.argv[1] and node.get("pid"):
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
        sys.exit()
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$1")
    [ -n "${WIN_W:-}" ]
}

# Sets WIN_X WIN_Y WIN_W WIN_H (the opaque client area) and OUTER_X OUTER_Y OUTER_W OUTER_H (the
# whole surface) of a top-level window, as weston's scene graph has them (logical pixels). A
# window shown again after it was hidden has no opaque area there: its client area is then the
# whole surface less the decoration that Qt drew around the main window's (DECORATION: left top
# right bottom), once known.
weston_view() {
    read -r OUTER_X OUTER_Y OUTER_W OUTER_H WIN_X WIN_Y WIN_W WIN_H < <(
        timeout 10 weston-debug scene-graph 2>/dev/null | /usr/bin/python3 -c '
import re, sys
view = None
for line in sys.stdin:
    if "View " in line:
        view = "top-level window \x27%s\x27 " % sys.argv[1] in line
    elif view and "position:" in line:
        outer = [int(v) for v in re.findall(r"-?\d+", line)]
    elif view and ("opaque:" in line or ("not opaque" in line and sys.argv[2])):
        if "not opaque" in line:
            left, top, right, bottom = (int(v) for v in sys.argv[2].split())
            inner = [outer[0] + left, outer[1] + top, outer[2] - right, outer[3] - bottom]
        else:
            inner = [int(v) for v in re.findall(r"-?\d+", line)]
        print(outer[0], outer[1], outer[2] - outer[0], outer[3] - outer[1],
              inner[0], inner[1], inner[2] - inner[0], inner[3] - inner[1])
        sys.exit()' "$1" "${DECORATION:-}")
    [ -n "${WIN_W:-}" ]
}

# Waits up to 10 s for the compositor to have the window with this caption; sets WIN_X WIN_Y
# WIN_W WIN_H (and OUTER_X OUTER_Y OUTER_W OUTER_H on weston) as sway_window or weston_view do.
wait_compositor_window() {
    for _ in $(seq 100); do
        if [ "$compositor" = sway ]; then sway_window "$1"; else weston_view "$1"; fi && return 0
        sleep 0.1
    done
    return 1
}

# Whether the window the last wait_compositor_window found is centred on the output, to the
# pixel: doubled, so that an odd size centres too; sway rounds the half pixel either way.
centred_on_output() {
    local off_x=$((2 * WIN_X + WIN_W - 1280)) off_y=$((2 * WIN_Y + WIN_H - 1024))
    [ "${off_x#-}" -le 1 ] && [ "${off_y#-}" -le 1 ]
}

# check_top_level <caption> <client size> <row name>: a top-level window the compositor places,
# at its client size by the compositor's account and the program's; sway floats it centred on
# the output. sway may map a window elsewhere first and centre it a moment later: the window is
# measured once two looks agree.
check_top_level() {
    local title=$1 want=$2 name=$3 place=- before=
    for _ in $(seq 20); do
        wait_compositor_window "$title" || { fail "$compositor has no window $title"; break; }
        [ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" = "$before" ] && break
        before=$WIN_X,$WIN_Y,$WIN_W,$WIN_H
        sleep 0.2
    done
    dump_size "$title"
    [ "$compositor" = sway ] && place="centred"
    row "$name" "${WIN_W:-?}x${WIN_H:-?}" "$want" "${WIN_X:-?},${WIN_Y:-?}" "$place" \
        "the program's ${DUMP_W:-?}x${DUMP_H:-?}"
    [ "${WIN_W:-}x${WIN_H:-}" = "$want" ] || fail "$title: client ${WIN_W:-}x${WIN_H:-}, not $want"
    [ "${DUMP_W:-}x${DUMP_H:-}" = "$want" ] || fail "$title: the program's client ${DUMP_W:-}x${DUMP_H:-}, not $want"
    if [ "$compositor" = sway ]; then
        centred_on_output || fail "$title: at $WIN_X,$WIN_Y, not centred on the output"
    fi
}

shot=$out/screen.png
screenshot_now() {
    wayland_screenshot "$shot" || fail "no screenshot"
}

# The popups' caption strips on the last screenshot, in logical pixels: "X Y W" a line.
captions() {
    [ -n "$caption_colour" ] || return 0
    /usr/bin/python3 "$here/wayland/wlshot.py" captions "$shot" "$caption_colour" $((frame_border * scale)) |
        awk -v s="$scale" '{ print $1 / s, $2 / s, $3 / s }'
}

# check_popup <caption> <dx> <dy> <panel> [row name]: the popup's client size against its panel's (as under
# X11, with the drawn frame as its frame); on the last screenshot, its outer top-left corner
# against the main window's, and its outer size by the caption strip's width and the bottom
# border's row.
check_popup() {
    local title=$1 dx=$2 dy=$3 panel=$4 name=${5:-$1} want_w want_h want_x want_y outer_w outer_h found
    dump_size "$title"
    want_w=${panel%x*} want_h=$((${panel#*x} + 109))
    [ $((want_w + 2 * frame_border)) -lt 194 ] && want_w=$((194 - 2 * frame_border))
    [ $((want_h + frame_top + frame_border)) -lt 122 ] && want_h=$((122 - frame_top - frame_border))
    outer_w=$((DUMP_W + 2 * frame_border)) outer_h=$((DUMP_H + frame_top + frame_border))
    want_x=$((main_x + board_cx + dx)) want_y=$((main_y + board_cy + dy))
    # A screenshot again until the popup is drawn whole, for up to ten.
    for _ in $(seq 10); do
    found=$(captions | awk -v x="$want_x" -v y="$want_y" -v w="$outer_w" -v h="$outer_h" -v b="$frame_border" '
        $1 == x && $3 == w && $2 == y { top = 1 }
        $1 == x && $3 == w && $2 == y + h - b { bottom = 1 }
        END { if (top && bottom) print "yes"; else if (top) print "no bottom border" }')
    [ "$found" = yes ] && break
    screenshot_now
    done
    row "$name" "${DUMP_W}x$DUMP_H" "${want_w}x$want_h" "$([ -n "$found" ] && echo "$want_x,$want_y")" \
        "$want_x,$want_y" "outer ${outer_w}x$outer_h${found:+ }${found#yes}"
    [ "${DUMP_W}x$DUMP_H" = "${want_w}x$want_h" ] || fail "$title: client ${DUMP_W}x$DUMP_H, not ${want_w}x$want_h"
    [ "$found" = yes ] || fail "$title: no frame ${outer_w}x$outer_h at $want_x,$want_y (caption strips: $(captions | tr '\n' ' '))"
}

app=
program=settings
# Asked for its geometry before it takes the request, the program would end.
dump_ready() {
    wait_dump_ready || { echo "FAIL ($run): $program ended or takes no geometry requests" >&2; exit 1; }
}
# Whatever has ended already, the rest is stopped.
stop_all() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "${launcher:-}" ] && kill "$launcher" 2>/dev/null || true
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    stop_wayland_session
}
trap stop_all EXIT

echo "== Wayland window table: $compositor at scale $scale (logical pixels)"
[ -n "$caption_colour" ] || fail "the popups' caption colour is not set"
start_wayland_session "$compositor" "$scale"
# A session bus of our own, and the accessibility bus beside it.
# (Its own runtime folder: sway's is another user's.)
eval "$(env -u XDG_RUNTIME_DIR dbus-launch --sh-syntax)"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
pointer_rows=
[ "$compositor" = sway ] && { start_pointer; start_keyboard; pointer_rows=yes; }

BXO_GEOMETRY_DUMP=$dump "$bin/settings" &
app=$!
dump_ready
wait_shown "Instructions for Settings utility" yes || fail "no help window"
control_geometry Setup BoardImage1
board_cx=$CTRL_X board_cy=$CTRL_Y
dump_size Setup
main_client=${DUMP_W}x$DUMP_H
# The main window's client area lies below its menu bar.
menu_h=$(awk -F'\t' '$1 == "window" && $3 == "Setup" { print $5; exit }' "$dump")

# The main window and the help window, as the compositor places them.
wait_compositor_window Setup || fail "$compositor has no main window"
if [ "$compositor" = sway ]; then
    # sway tiles the main window and floats the help window, centred on the output.
    main_x=$WIN_X main_y=$WIN_Y main_w=$WIN_W main_h=$WIN_H
    row Setup "$main_client" "-" "$main_x,$main_y" "-" "${main_w}x$main_h tiled"
    wait_compositor_window "Instructions for Settings utility" || fail "sway has no help window"
    help_centre="$((WIN_X + WIN_W / 2)),$((WIN_Y + WIN_H / 2))" help_place=$WIN_X,$WIN_Y
    row Help "${WIN_W}x$WIN_H" 488x221 "$WIN_X,$WIN_Y" "-" \
        "centre $help_centre, the output's 640,512, the main window's $((main_x + main_w / 2)),$((main_y + main_h / 2))"
    [ "${WIN_W}x$WIN_H" = 488x221 ] || fail "help window ${WIN_W}x$WIN_H, not 488x221"
    centred_on_output || fail "help window centred at $help_centre, not on the output"
else
    # weston maximises the main window at the output's corner and places the help window
    # where it finds room; Qt draws their decorations, outside their opaque client areas.
    main_x=$OUTER_X main_y=$OUTER_Y main_w=$OUTER_W main_h=$OUTER_H
    DECORATION="$((WIN_X - OUTER_X)) $((WIN_Y - OUTER_Y)) $((OUTER_X + OUTER_W - WIN_X - WIN_W)) $((OUTER_Y + OUTER_H - WIN_Y - WIN_H))"
    # The opaque area holds the menu bar too.
    main_client=${main_client%x*}x$((${main_client#*x} + menu_h))
    row Setup "${WIN_W}x$WIN_H" "$main_client" "$main_x,$main_y" "-" "${main_w}x$main_h maximised"
    [ "${WIN_W}x$WIN_H" = "$main_client" ] || fail "main window's client ${WIN_W}x$WIN_H, not $main_client"
    wait_compositor_window "Instructions for Settings utility" || fail "weston has no help window"
    row Help "${WIN_W}x$WIN_H" 488x221 "$WIN_X,$WIN_Y" "-" \
        "outer ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y, centre $((OUTER_X + OUTER_W / 2)),$((OUTER_Y + OUTER_H / 2)); the main window's $((main_x + main_w / 2)),$((main_y + main_h / 2))"
    [ "${WIN_W}x$WIN_H" = 488x221 ] || fail "help window ${WIN_W}x$WIN_H, not 488x221"
fi
screenshot_now
cp "$shot" "$out/help.png"

# Start, pressed on the accessibility bus, opens Filter Jumpers pinned.
press "Instructions for Settings utility" Start
wait_shown "Instructions for Settings utility" no || fail "Start did not hide the help window"
wait_shown "Filter Jumpers" yes || fail "Start opened no popup"
check_popup "Filter Jumpers" 552 120 201x9 "Filter Jumpers, Start"

# A circle's accessible press action opens its popup pinned, beside Filter Jumpers.
press Setup "USB Connector"
wait_shown "USB Connector" yes || fail "the press action opened no USB Connector popup"
check_popup "USB Connector" -200 248 186x9 "USB Connector, pressed"
# The same screenshot: Filter Jumpers is still there.
check_popup "Filter Jumpers" 552 120 201x9 "Filter Jumpers, beside it"
cp "$shot" "$out/two-popups.png"
press "USB Connector" Done
press "Filter Jumpers" Done
wait_shown "USB Connector" no || fail "Done did not close USB Connector"
wait_shown "Filter Jumpers" no || fail "Done did not close Filter Jumpers"

# Technical Support, its menu entry pressed on the accessibility bus: a top-level window the
# compositor places, at its client size.
press --entry "Technical Support"
wait_shown "Technical Support" yes || fail "the menu entry opened no technical-support window"
check_top_level "Technical Support" 305x122 "Technical Support"
press "Technical Support" Close
wait_shown "Technical Support" no || fail "Close did not close the technical-support window"

# The photograph on the screen, pixel for pixel the picture for the scale outside the circles.
picture=$root/settings/assets/boardphotograph.jpg
[ "$scale" = 2 ] && picture=$root/settings/assets/boardphotograph@2x.jpg
holes=$(awk -F'\t' -v s="$scale" -v x="$board_cx" -v y="$board_cy" \
    '$1 == "control" && $2 == "Setup" && $4 == "TBoardHighlight" {
        printf "%d,%d,%d,%d ", ($5 - x) * s, ($6 - y) * s, $7 * s, $8 * s }' "$dump")
photo=none
for _ in $(seq 10); do
    screenshot_now
    photo=$(/usr/bin/python3 "$here/wayland/wlshot.py" photograph "$shot" "$picture" $holes)
    [ "$photo" != none ] && [ "${photo##* }" = 0 ] && break
    sleep 0.2
done
cp "$shot" "$out/photograph.png"
read -r px py differing <<<"$photo"
[ "$photo" = none ] || px=$((px / scale)),$((py / scale))
row "Photograph $(basename "$picture")" "-" "-" "$px" "-" \
    "${differing:-?} pixels differ outside the circles"
[ "$photo" != none ] || fail "the photograph $(basename "$picture") is not on the screen"
[ "${differing:-1}" = 0 ] || fail "$differing pixels of the photograph differ from $(basename "$picture")"

board_x=$((main_x + board_cx)) board_y=$((main_y + menu_h + board_cy))
if [ -n "$pointer_rows" ]; then
    empty="$((board_x + 300)) $((board_y + 420))"
    pointer move $empty
    # The pointer onto LED's circle opens it; straight onto its caption keeps it; out again
    # closes it.
    pointer move $((board_x + 52)) $((board_y + 116))
    wait_shown LED yes || fail "no LED popup under the pointer"
    screenshot_now
    check_popup LED -200 104 186x9 "LED, pointer"
    pointer move $((main_x + board_cx - 200 + 90)) $((main_y + board_cy + 104 + 4))
    # A popup that closes wrongly does so at once: half a second lets it.
    sleep 0.5
    shown LED || fail "LED closed as the pointer went from its circle onto its caption"
    row "LED, pointer on caption" "-" "-" "$(shown LED && echo shown || echo closed)" shown ""
    pointer move $empty
    wait_shown LED no || fail "LED stayed after the pointer left it"
    # A click pins External Power: the pointer's leaving keeps it.
    pointer move $((board_x + 50)) $((board_y + 420))
    wait_shown "External Power" yes || fail "no External Power popup under the pointer"
    pointer click
    pointer move $empty
    # As above: the time a wrong close needs.
    sleep 0.5
    row "External Power, pinned" "-" "-" "$(shown "External Power" && echo shown || echo closed)" \
        "shown" "after the pointer left"
    shown "External Power" || fail "pinned External Power closed as the pointer left"
    press "External Power" Done
    wait_shown "External Power" no || fail "Done did not close External Power"
    # The Help menu from the keyboard (a virtual keyboard, wtype): the help window comes back
    # at its place. The menu takes the second key once it shows: wtype waits half a second.
    swaymsg '[title="^Setup$"] focus' >/dev/null
    wtype -M alt h -m alt -s 500 o
    wait_shown "Instructions for Settings utility" yes || fail "the Help menu's keys did not show the help window"
    sway_window "Instructions for Settings utility"
    row "Help (Help menu, keys)" "${WIN_W}x$WIN_H" 488x221 "$WIN_X,$WIN_Y" "$help_place" ""
    [ "${WIN_W}x$WIN_H at $WIN_X,$WIN_Y" = "488x221 at $help_place" ] ||
        fail "help window again ${WIN_W}x$WIN_H at $WIN_X,$WIN_Y, not 488x221 at $help_place"
else
    row "pointer and key rows" "-" "-" "-" "-" "need an outside pointer and keyboard: sway only"
fi

# The support component's host in place of settings, with two cards behind the stand-in driver
# library on the loader's search path.
kill "$app"
wait "$app" 2>/dev/null || true
program=supporthost
LD_LIBRARY_PATH=$stand_in${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} BXWDM_CARDS=2 \
    BXO_GEOMETRY_DUMP=$dump "$support_host" &
app=$!
dump_ready
# The installed-cards window shows from the start, its list filled.
cards="USB-TR16-LX Cards installed"
wait_shown "$cards" yes || fail "no installed-cards window"
check_top_level "$cards" 305x122 "Cards installed, at start"
listed=$(window_text "$cards" | paste -sd ' ')
row "Cards installed, its list" "-" "-" "-" "-" "\"$listed\", want the stand-in's two cards"
[ "$listed" = "USB-TR16-LX #1 USB-TR16-LX #2" ] || fail "$cards lists \"$listed\", not the stand-in's two cards"
# Close hides it; the File menu's entry brings it back, as it was.
press "$cards" Close
wait_shown "$cards" no || fail "Close did not close the installed-cards window"
press --entry "Display USB-TR16-LX Cards Installed"
wait_shown "$cards" yes || fail "the menu entry did not show the installed-cards window again"
check_top_level "$cards" 305x122 "Cards installed, File menu"
press "$cards" Close
# Calibration on a board that gives no reading: its first pass asks whether to retry, in a box
# as wide as Qt wraps a long text on this screen and as under X11.
failure="Total A/D failure"
press Setup Start
wait_shown "$failure" yes || fail "calibration showed no message box"
check_top_level "$failure" 500x86 "$failure (message box)"
press "$failure" Cancel
wait_shown "$failure" no || fail "Cancel did not close the message box"

if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed on $compositor at scale $scale"
    exit 1
fi
echo "PASS: every window right on $compositor at scale $scale"
