# The window table of settings under one window manager, in three starts: the main window
# maximised, the help window (client size, centred over the main window, and back at that place
# whenever the Help menu shows it again: after Start, pressed by a click, Enter or Esc, one in
# each start; after its frame's close box; and when chosen while shown), Start's popup and the
# four popups opened by the pointer (client size, memo height, outer place), the
# technical-support window, and the main window after it is restored. For each window every
# named control lies inside the client area and is at least as large as it was designed, and
# the window's screenshot is as large as its client area; under openbox in a language with a
# catalogue, the caption of each popup, the help window and the technical-support window shows
# whole. Two pointer rules that need real
# frames and a real window manager: the pointer moving from a circle onto its popup's title bar
# keeps the popup, and a click on a circle whose popup is open makes that popup the active
# window.
#
# window_table.sh <programs> <artifacts> <window manager> [load]
# With "load" every core is kept busy by a CPU hog for the whole run. With TABLE_PHOTO naming a
# file, the screen is photographed there in the first start while the help window is checked,
# and kept only when every check of the run passes. The program runs in the language that the
# environment chooses (LANGUAGE, LANG, ...): windows are found by their titles and menu entries
# by their accelerators as the build's catalogue of that language (<programs>/../translations)
# has them, and every check is the same in every language.
source "$(dirname "$0")/preamble.sh"
bin=$1 artifacts=$2 wm=$3 load=${4:-}
source "$here/geometrydump.sh"
# xdotool reads window titles in LC_CTYPE's character set: UTF-8, for titles in any language.
# The program's language comes from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, never LC_CTYPE.
export LC_CTYPE=C.UTF-8
catalogues=$bin/../translations
language=$(python3 "$here/catalogue_texts.py" language "$catalogues")
declare -A caption key
# Assigned first, so that a failing look-up ends the script.
shown=$(python3 "$here/catalogue_texts.py" caption "$catalogues" Setup \
    "Instructions for Settings utility" "Technical Support" \
    "Filter Jumpers" "Input Header" "External Power" "&USB Connector" LED)
shown+=$'\n'$(python3 "$here/catalogue_texts.py" key "$catalogues" \
    "&Help" "H&ow to use this program" "&Technical Support")
eval "$shown"
run=$wm${load:+ under load}${language:+ in $language}
name=windows-$wm${load:+-load}${language:+-$language}
out=$artifacts/$name
mkdir -p "$out"

screen=${XSESSION_SCREEN:-1280x1024x24}
screen_w=${screen%%x*} screen_rest=${screen#*x}
screen_h=${screen_rest%%x*}

failures=0
fail() {
    echo "FAIL ($run, start $start): $*" >&2
    failures=$((failures + 1))
}

# The least size each control was designed with (width x height); others are only checked to lie
# inside their window.
declare -A designed=(
    [BoardImage1]=600x536 [HelpRich]=305x73 [StartButton]=173x25 [TechMemo]=305x89
    [CloseButton]=73x25 [PreviousButton]=58x25 [NextButton]=58x25 [DoneButton]=58x25
    [StatusMemo]=1x58 [PopupStatus]=1x19 [FilterPanel]=201x9 [InputPanel]=193x9
    [USBPanel]=186x9 [LEDPanel]=186x9 [PowerPanel]=265x97
)

dump=$out/geometry.txt

# The pattern xdotool matches the window with this source title by, as the program shows it.
titled() {
    printf '^%s$' "$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"${caption[$1]}")"
}

# Every named control of the window (by its source title) inside its client area (as the
# program has it, which must be the client area of the X window) and at least as large as
# designed. Prints "ok" or what is wrong.
check_controls() {
    local window=${caption[$1]} id=$2 client problems="" line kind win ctrl class x y w h least
    window_geometry "$id"
    client=$(awk -F'\t' -v w="$window" '$1 == "window" && $3 == w { print $6 "x" $7; exit }' "$dump")
    # The program's client area lies below its menu bar, within the X window.
    while IFS=$'\t' read -r kind win ctrl class x y w h; do
        [ "$kind" = control ] && [ "$win" = "$window" ] || continue
        local cw=${client%x*} ch=${client#*x}
        if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt "$cw" ] || [ $((y + h)) -gt "$ch" ]; then
            problems+=" $ctrl ${w}x$h at $x,$y outside ${client}"
        fi
        least=${designed[$ctrl]:-}
        if [ -n "$least" ] && { [ "$w" -lt "${least%x*}" ] || [ "$h" -lt "${least#*x}" ]; }; then
            problems+=" $ctrl ${w}x$h smaller than $least"
        fi
    done <"$dump"
    [ -n "$client" ] || problems+=" $1 ($window) not in the program's list"
    if [ -n "$client" ] && [ "${client%x*}" -ne "$WIN_W" ]; then
        problems+=" client width ${client%x*} in a window $WIN_W wide"
    fi
    echo "${problems:- ok}"
}

# Photographs the window and checks the picture is the size of its client area.
photograph() {
    local id=$1 file=$2 expected=$3 size
    timeout 20 import -window "$id" "$file" 2>/dev/null || { fail "no screenshot of $file"; return; }
    size=$(identify -format '%wx%h' "$file")
    [ "$size" = "$expected" ] || fail "screenshot $(basename "$file") is $size, not $expected"
}

row() {
    printf '%-9s %-5s %-16s client %-9s want %-9s %-9s outer %-9s at %-10s want %-10s controls%s\n' \
        "$wm${load:+*}${language:+-$language}" "#$start" "$@"
}

# Under openbox, a translated caption shows whole in its title bar: the caption's width in
# openbox's title font, laid out as openbox lays it out, within the room openbox's frame of this
# window leaves it (openbox_title.py). The others draw their titles in frames that cannot be
# read. The source texts and the windows' sizes are the board description's: in English a
# caption that openbox cuts is reported, while a translation that does not fit is to be
# shortened.
check_title() {
    local window=$1 id=$2 measured needed room
    [ "$wm" = openbox ] || return 0
    measured=$(python3 "$here/openbox_title.py" "$id" "${caption[$window]}") ||
        { fail "$window: openbox's title bar not measured"; return; }
    read -r needed room <<<"$measured"
    echo "          caption \"${caption[$window]}\" $needed px, openbox's title room $room px"
    [ "$needed" -le "$room" ] && return
    if [ -n "$language" ]; then
        fail "$window: caption \"${caption[$window]}\" needs $needed px, openbox leaves it $room"
    else
        echo "          (the source text: openbox shows it cut)"
    fi
}

# The popup's client area and memo, and its outer place: the panel's place on the main window
# (dx, dy from the board image's corner, client coordinates taken as screen coordinates), kept
# on the screen.
check_popup() {
    local title=$1 id=$2 dx=$3 dy=$4 panel=$5 window=$1 want_w want_h x y memo controls
    outer_geometry "$id"
    # At least 194 x 122 with the frame: the panel's size and what goes below it otherwise.
    want_w=${panel%x*} want_h=$((${panel#*x} + 109))
    [ $((want_w + FRAME_LEFT + FRAME_RIGHT)) -lt 194 ] && want_w=$((194 - FRAME_LEFT - FRAME_RIGHT))
    [ $((want_h + FRAME_TOP + FRAME_BOTTOM)) -lt 122 ] && want_h=$((122 - FRAME_TOP - FRAME_BOTTOM))
    x=$((board_cx + dx)) y=$((board_cy + dy))
    [ "$x" -lt 0 ] && x=0
    [ $((x + OUTER_W)) -gt "$screen_w" ] && x=$((screen_w - OUTER_W))
    [ "$y" -lt 0 ] && y=0
    [ $((y + OUTER_H)) -gt "$screen_h" ] && y=$((screen_h - OUTER_H))
    memo=$(control_geometry "${caption[$window]}" StatusMemo && echo "$CTRL_H") || memo=none
    controls=$(check_controls "$window" "$id")
    row "$title" "${WIN_W}x$WIN_H" "${want_w}x$want_h" "memo $memo" "${OUTER_W}x$OUTER_H" \
        "$OUTER_X,$OUTER_Y" "$x,$y" "$controls"
    [ "${WIN_W}x$WIN_H" = "${want_w}x$want_h" ] || fail "$title: client ${WIN_W}x$WIN_H, not ${want_w}x$want_h"
    [ "$memo" = 58 ] || fail "$title: memo $memo pixels high, not 58"
    [ "$OUTER_X,$OUTER_Y" = "$x,$y" ] || fail "$title: outer place $OUTER_X,$OUTER_Y, not $x,$y"
    [ "$controls" = " ok" ] || fail "$title:$controls"
    check_title "$title" "$id"
    photograph "$id" "$out/popup-$title-$start.png" "${WIN_W}x$WIN_H"
}

# Waits until the window manager has made this window the active one (up to 5 s).
wait_active() {
    for _ in $(seq 50); do
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Then the pointer goes as the rest of the table expects: the popup is closed and the pointer
# lies on the empty board.
#
# Onto the popup's title bar straight from the circle (its top row where the window manager
# draws none): the popup is its whole window, so it stays; into it and out again, it closes.
leave_by_title_bar() {
    local title=$1 id=$2
    outer_geometry "$id"
    xdotool mousemove $((OUTER_X + OUTER_W / 2)) $((OUTER_Y + FRAME_TOP / 2))
    sleep 0.5
    xdotool search --onlyvisible --name "$(titled "$title")" >/dev/null ||
        fail "$title closed as the pointer went from its circle onto its title bar"
    xdotool mousemove $((WIN_X + WIN_W / 2)) $((WIN_Y + WIN_H / 2))
    xdotool mousemove $((board_sx + 300)) $((board_sy + 420))
    wait_for_no_window "$(titled "$title")" || fail "$title stayed after the pointer left it"
}

# Clicked, the popup is pinned; a click on the empty board makes the main window active, and a
# click on the circle again makes the popup active. Done closes it.
click_circle_again() {
    local title=$1 id=$2 hx=$3 hy=$4
    xdotool click 1
    xdotool mousemove $((board_sx + 300)) $((board_sy + 420)) click 1
    if wait_active "$main"; then
        xdotool mousemove $((board_sx + hx)) $((board_sy + hy)) click 1
        wait_active "$id" ||
            fail "a click on the circle of the open $title popup left $(xdotool getactivewindow getwindowname) active"
    else
        fail "a click on the board did not make the main window active"
    fi
    click_control "${caption[$title]}" "$id" DoneButton
    wait_for_no_window "$(titled "$title")" || fail "Done did not close $title"
    xdotool mousemove $((board_sx + 300)) $((board_sy + 420))
}

# hover_popup <title> <x> <y> <dx> <dy> <panel> [then]: the pointer onto the circle at x, y of
# the board opens the popup, which is checked; then the pointer leaves it for the empty board,
# or goes as <then> says.
hover_popup() {
    local title=$1 hx=$2 hy=$3 then=${7:-} id
    xdotool mousemove $((board_sx + hx)) $((board_sy + hy))
    id=$(wait_for_window "$(titled "$title")") || { fail "no $title popup under the pointer"; return; }
    settled "$id"
    take_dump
    check_popup "$title" "$id" "$4" "$5" "$6"
    case $then in
        title-bar) leave_by_title_bar "$title" "$id" ;;
        click-again) click_circle_again "$title" "$id" "$hx" "$hy" ;;
        *)
            xdotool mousemove $((board_sx + 300)) $((board_sy + 420))
            wait_for_no_window "$(titled "$title")" || fail "$title stayed after the pointer left"
            ;;
    esac
}

activate() {
    timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null || true
}

# Chooses an entry of the main window's Help menu by its source caption, with the accelerators
# the program shows.
help_menu() {
    xdotool mousemove 5 5
    activate "$main"
    xdotool key --window "$main" "alt+${key[&Help]}"
    sleep 0.5
    xdotool key "${key[$1]}"
}

# Start, pressed as this start presses it: 1 with the pointer, 2 with Enter, 3 with Esc.
press_start() {
    case $start in
        1)
            take_dump
            click_control "${caption[Instructions for Settings utility]}" "$help" StartButton
            ;;
        2)
            activate "$help"
            xdotool key Return
            ;;
        *)
            activate "$help"
            xdotool key Escape
            ;;
    esac
}

# The help window shown again through the Help menu: its client size, controls and screenshot,
# and its outer place, the first one.
check_help_again() {
    local how=$1 controls
    help=$(wait_for_window "$(titled "Instructions for Settings utility")") ||
        { fail "the Help menu did not show the help window ($how)"; return; }
    settled "$help"
    take_dump
    outer_geometry "$help"
    controls=$(check_controls "Instructions for Settings utility" "$help")
    row "Help ($how)" "${WIN_W}x$WIN_H" "$want_help" "" "${OUTER_W}x$OUTER_H" \
        "$OUTER_X,$OUTER_Y" "$help_place" "$controls"
    [ "${WIN_W}x$WIN_H" = "$want_help" ] || fail "help window ($how) client ${WIN_W}x$WIN_H, not $want_help"
    [ "$OUTER_X,$OUTER_Y" = "$help_place" ] ||
        fail "help window ($how) at $OUTER_X,$OUTER_Y, not where it was first, $help_place"
    [ "$controls" = " ok" ] || fail "Help ($how):$controls"
    check_title "Instructions for Settings utility" "$help"
}

one_start() {
    local main help filter tech cx cy controls want_help help_place
    BXO_GEOMETRY_DUMP=$dump "$bin/settings" &
    app=$!
    main=$(wait_for_window "$(titled Setup)")
    help=$(wait_for_window "$(titled "Instructions for Settings utility")") || { fail "no help window"; return; }
    settled "$main"
    # Start is pressed as soon as the help window is centred, before the window manager is
    # done with it: the window must still come back to that place.
    local main_cx main_cy
    help_place=
    for _ in $(seq 100); do
        outer_geometry "$main"
        main_cx=$((OUTER_X + OUTER_W / 2)) main_cy=$((OUTER_Y + OUTER_H / 2))
        outer_geometry "$help"
        cx=$((OUTER_X + OUTER_W / 2)) cy=$((OUTER_Y + OUTER_H / 2))
        # Framed: the window manager has told the frame it counts the place with.
        if [ -n "$FRAME_TOP" ] && [ $((cx - main_cx)) -le 1 ] && [ $((main_cx - cx)) -le 1 ] &&
            [ $((cy - main_cy)) -le 1 ] && [ $((main_cy - cy)) -le 1 ]; then
            help_place=$OUTER_X,$OUTER_Y
            break
        fi
        sleep 0.1
    done
    [ -n "$help_place" ] || fail "help window centred at $cx,$cy, not $main_cx,$main_cy"
    help_place=${help_place:-$OUTER_X,$OUTER_Y}
    press_start
    take_dump

    # Maximised: the window manager says so, and the window covers its work area.
    outer_geometry "$main"
    local state work
    state=$(xprop -id "$main" _NET_WM_STATE)
    work=$(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | cut -d, -f1-4 | tr -d ' ')
    local wx wy ww wh
    IFS=, read -r wx wy ww wh <<<"$work"
    # A window manager without a work area leaves the whole screen to windows.
    [ -n "$wh" ] || { wx=0 wy=0 ww=$screen_w wh=$screen_h; }
    controls=$(check_controls Setup "$main")
    row "Setup maximised" "${WIN_W}x$WIN_H" "-" "" "${OUTER_W}x$OUTER_H" "$OUTER_X,$OUTER_Y" "${ww}x$wh+$wx+$wy" "$controls"
    { [[ $state == *MAXIMIZED_VERT* && $state == *MAXIMIZED_HORZ* ]] && [ "$OUTER_X" -le "$wx" ] &&
        [ "$OUTER_Y" -le "$wy" ] && [ $((OUTER_X + OUTER_W)) -ge $((wx + ww)) ] &&
        [ $((OUTER_Y + OUTER_H)) -ge $((wy + wh)) ]; } ||
        fail "maximised main window ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y over work area ${ww}x$wh+$wx+$wy ($state)"
    [ "$controls" = " ok" ] || fail "Setup:$controls"
    # The board image in the main window's client coordinates, and on the screen.
    control_geometry "${caption[Setup]}" BoardImage1
    board_cx=$CTRL_X board_cy=$CTRL_Y
    read -r board_sx board_sy < <(awk -F'\t' -v x="$CTRL_X" -v y="$CTRL_Y" -v w="${caption[Setup]}" \
        '$1 == "window" && $3 == w { print $4 + x, $5 + y }' "$dump")

    # Start: the "Filter Jumpers" popup opens pinned.
    wait_for_no_window "$(titled "Instructions for Settings utility")" || fail "Start did not hide the help window"
    filter=$(wait_for_window "$(titled "Filter Jumpers")") || { fail "Start opened no popup"; return; }
    settled "$filter"
    take_dump
    check_popup "Filter Jumpers" "$filter" 552 120 201x9
    click_control "${caption[Filter Jumpers]}" "$filter" DoneButton
    wait_for_no_window "$(titled "Filter Jumpers")" || fail "Done did not close the popup"

    hover_popup "Input Header" $((184 + 180)) $((312 + 36)) 560 320 193x9
    hover_popup "External Power" 50 420 -200 520 265x97
    hover_popup "USB Connector" 52 236 -200 248 186x9 click-again
    hover_popup "LED" 52 116 -200 104 186x9 title-bar

    # The help window again, from the Help menu: its client scaled to the screen, where it was.
    want_help=$(awk -v w="$screen_w" -v h="$screen_h" 'function even(v,  f) {
            f = int(v); if (v - f > 0.5 || (v - f == 0.5 && f % 2)) f++; return f }
        BEGIN { s = h / 450; if (w / 800 < s) s = w / 800; if (s < 1) s = 1
                print even(305 * s) "x" even(138 * s) }')
    # A place lost on the way stays lost: one check at the end sees it. Start 1 chooses the
    # entry again while the window is shown, start 2 hides it with the close box and shows it
    # again.
    local how="after Start"
    help_menu "H&ow to use this program"
    case $start in
        1)
            wait_for_window "$(titled "Instructions for Settings utility")" >/dev/null &&
                help_menu "H&ow to use this program"
            how="after Start, chosen again while shown"
            ;;
        2)
            help=$(wait_for_window "$(titled "Instructions for Settings utility")") && wmctrl -i -c "$help"
            wait_for_no_window "$(titled "Instructions for Settings utility")" ||
                fail "the close box did not hide the help window"
            help_menu "H&ow to use this program"
            how="after Start and the close box"
            ;;
    esac
    check_help_again "$how"
    photograph "$help" "$out/help-$start.png" "$want_help"
    if [ -n "${TABLE_PHOTO:-}" ] && [ "$start" = 1 ]; then
        xdotool mousemove "$screen_w" "$screen_h"
        sleep 0.3
        timeout 20 import -window root "$out/screen.png"
    fi

    # Technical Support, from the keyboard.
    help_menu "&Technical Support"
    tech=$(wait_for_window "$(titled "Technical Support")") || { fail "no technical-support window"; }
    if [ -n "$tech" ]; then
        settled "$tech"
        take_dump
        outer_geometry "$tech"
        controls=$(check_controls "Technical Support" "$tech")
        row "Technical Support" "${WIN_W}x$WIN_H" "305x122" "" "${OUTER_W}x$OUTER_H" "$OUTER_X,$OUTER_Y" "-" "$controls"
        [ "${WIN_W}x$WIN_H" = 305x122 ] || fail "technical-support client ${WIN_W}x$WIN_H, not 305x122"
        [ "$controls" = " ok" ] || fail "Technical Support:$controls"
        check_title "Technical Support" "$tech"
        photograph "$tech" "$out/tech-$start.png" 305x122
    fi

    # Restored, the main window takes its own outer place and size.
    # Asked again after a while, as a user would click again: kwin_x11 now and then lets the
    # first request pass while it is busy with the menu just closed.
    for _ in 1 2 3; do
        wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
        for _ in $(seq 30); do
            outer_geometry "$main"
            [ "$OUTER_W" -lt "$screen_w" ] && break 2
            sleep 0.1
        done
    done
    settled "$main"
    take_dump
    outer_geometry "$main"
    controls=$(check_controls Setup "$main")
    row "Setup restored" "${WIN_W}x$WIN_H" "-" "" "${OUTER_W}x$OUTER_H" "$OUTER_X,$OUTER_Y" "314,83" "$controls"
    [ "${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y" = "961x700 at 314,83" ] ||
        fail "restored main window ${OUTER_W}x$OUTER_H at $OUTER_X,$OUTER_Y, not 961x700 at 314,83 ($(xprop -id "$main" _NET_WM_STATE))"
    [ "$controls" = " ok" ] || fail "Setup restored:$controls"

    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
    wait_for_no_window "$(titled Setup)" || true
}

hogs=()
stop_all() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ ${#hogs[@]} -gt 0 ] && kill "${hogs[@]}" 2>/dev/null
    stop_x_session
}
app=
trap stop_all EXIT

if [ -n "$load" ]; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        hogs+=($!)
    done
fi
echo "== window table: $wm${load:+, every core busy}${language:+, in $language} (client sizes of the X windows; outer with _NET_FRAME_EXTENTS)"
# Each start in an X session of its own, as a user's first start.
for start in 1 2 3; do
    XSESSION_WM_NAME=$wm start_x_session
    one_start
    stop_x_session
    XSESSION_WM="" XSESSION_XVFB=""
done
if [ "$failures" -gt 0 ]; then
    echo "$failures check(s) failed under $run"
    exit 1
fi
[ -z "${TABLE_PHOTO:-}" ] || cp "$out/screen.png" "$TABLE_PHOTO"
echo "PASS: every window right under $run, three starts"
