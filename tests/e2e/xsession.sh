# Shell helpers for runs in a real X server: Xvfb with a window manager, windows found by title,
# screenshots and pixel reads. Source this file; it defines functions only.

# The command that starts a window manager on the display, by its name. Mutter composites with
# software GL here, and its redraws of only the changed part of the screen can leave a window's
# old pixels on the screen although the window holds its new ones: it redraws the whole screen.
window_manager_command() {
    case $1 in
        openbox) echo openbox ;;
        xfwm4) echo "xfwm4 --compositor=off" ;;
        metacity) echo "dbus-run-session -- metacity --replace" ;;
        mutter) echo "env CLUTTER_PAINT=disable-clipped-redraws dbus-run-session -- mutter --x11 --replace" ;;
        icewm) echo icewm ;;
        fluxbox) echo fluxbox ;;
        kwin_x11) echo "dbus-run-session -- kwin_x11 --replace" ;;
        latewm) echo "/usr/bin/python3 ${BASH_SOURCE[0]%/*}/latewm.py ${LATEWM_LOG:-/dev/null}" ;;
        slowstatewm) echo "/usr/bin/python3 ${BASH_SOURCE[0]%/*}/slowstatewm.py ${SLOWSTATEWM_LOG:-/dev/null}" ;;
        *) return 1 ;;
    esac
}

# Starts Xvfb on the display number given, or on the first free one, with the window manager
# that XSESSION_WM_NAME names (openbox unless set).
start_x_session() {
    local reply
    reply=$(mktemp)
    # -noreset: without it the server resets when its last client leaves, and a window manager
    # connecting meanwhile fails. Without a number the server takes the first free display and
    # names it on descriptor 3, so that sessions starting at the same moment never share one.
    if [ -n "${1:-}" ]; then
        echo "$1" >"$reply"
        Xvfb ":$1" -screen 0 "${XSESSION_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
            >/dev/null 2>&1 &
    else
        Xvfb -displayfd 3 -screen 0 "${XSESSION_SCREEN:-1280x1024x24}" -nolisten tcp -noreset \
            3>"$reply" >/dev/null 2>&1 &
    fi
    XSESSION_XVFB=$!
    local n=""
    for _ in $(seq 100); do
        kill -0 "$XSESSION_XVFB" 2>/dev/null || break
        n=$(head -n 1 "$reply")
        [ -n "$n" ] && DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
        n=""
        sleep 0.1
    done
    rm -f "$reply"
    [ -n "$n" ] || { echo "Xvfb did not start" >&2; return 1; }
    export DISPLAY=":$n"
    local wm=${XSESSION_WM_NAME:-openbox} command
    command=$(window_manager_command "$wm") || { echo "unknown window manager $wm" >&2; return 1; }
    # A session of its own, so that stopping it ends what the command started too.
    setsid $command >/dev/null 2>&1 &
    XSESSION_WM=$!
    local managed=""
    for _ in $(seq 200); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep "window id" >/dev/null; then
            managed=yes
            break
        fi
        sleep 0.1
    done
    [ -n "$managed" ] || { echo "$wm did not start on $DISPLAY" >&2; return 1; }
    sleep 1
    export QT_QPA_PLATFORM=xcb
}

stop_x_session() {
    if [ -n "${XSESSION_WM:-}" ]; then
        kill -- -"$XSESSION_WM" 2>/dev/null || true
        # fluxbox now and then deadlocks in its own exit: what has not ended in 2 s is killed.
        for _ in $(seq 20); do
            kill -0 "$XSESSION_WM" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL -- -"$XSESSION_WM" 2>/dev/null || true
    fi
    kill "${XSESSION_WM:-}" "${XSESSION_XVFB:-}" 2>/dev/null || true
    wait "${XSESSION_WM:-}" "${XSESSION_XVFB:-}" 2>/dev/null || true
}

# Prints the id of the first visible window whose title matches the pattern, waiting up to 20 s.
wait_for_window() {
    local pattern=$1 id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "no window titled '$pattern' appeared" >&2
    return 1
}

# Waits until none of the given windows is shown any more (up to 10 s).
wait_for_no_window() {
    local pattern=$1
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "window titled '$pattern' is still shown" >&2
    return 1
}

screenshot() {
    import -window root "$1"
}

# Window geometry on the screen: sets WIN_X WIN_Y WIN_W WIN_H (the client area of the X window,
# without the window manager's frame).
window_geometry() {
    local info
    info=$(xwininfo -id "$1")
    WIN_X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    WIN_Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WIN_W=$(sed -n 's/.*Width: *//p' <<<"$info")
    WIN_H=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Sets FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM: the window manager's frame around a window.
frame_extents() {
    local values
    values=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$values"
}

# Sets OUTER_X OUTER_Y OUTER_W OUTER_H: a window's place and size with its frame.
outer_geometry() {
    window_geometry "$1"
    frame_extents "$1"
    OUTER_X=$((WIN_X - FRAME_LEFT)) OUTER_Y=$((WIN_Y - FRAME_TOP))
    OUTER_W=$((WIN_W + FRAME_LEFT + FRAME_RIGHT)) OUTER_H=$((WIN_H + FRAME_TOP + FRAME_BOTTOM))
}

# Waits until two screenshots of the window, taken 300 ms apart, are the same.
wait_painted() {
    local id=$1 a b
    a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
    for _ in $(seq 30); do
        import -window "$id" "$a" 2>/dev/null || true
        sleep 0.3
        import -window "$id" "$b" 2>/dev/null || true
        if [ -s "$a" ] && [ "$(compare -metric AE "$a" "$b" null: 2>&1)" = "0" ]; then
            rm -f "$a" "$b"
            return 0
        fi
    done
    rm -f "$a" "$b"
    echo "window $id did not settle" >&2
    return 1
}

# Mean of one channel (r, g or b; 0..255) over a rectangle of a screenshot.
mean_channel() {
    local file=$1 channel=$2 x=$3 y=$4 w=$5 h=$6
    convert "$file" -crop "${w}x${h}+${x}+${y}" +repage -format "%[fx:round(255*mean.$channel)]" info:
}

# Prints how many white pixels follow one another from the first white one down a column that
# starts at x, y and is length pixels long.
white_run_down() {
    local file=$1 x=$2 y=$3 length=$4
    convert "$file" -crop "1x${length}+${x}+${y}" +repage txt:- |
        awk 'NR > 1 && !done { if ($0 ~ /#FFFFFF/) run++; else if (run) done = 1 }
             END { print run + 0 }'
}

# Prints where, along a line of pixels, something other than white first follows white: the
# edge of what is drawn on a white client area. The line starts at x, y and runs "down" or
# "right" for length pixels.
first_after_white() {
    local file=$1 direction=$2 x=$3 y=$4 length=$5 geometry field start
    if [ "$direction" = down ]; then
        geometry="1x${length}+${x}+${y}" field=2 start=$y
    else
        geometry="${length}x1+${x}+${y}" field=1 start=$x
    fi
    convert "$file" -crop "$geometry" +repage txt:- |
        awk -F'[ ,:()]+' -v start="$start" -v field="$field" 'NR > 1 {
            white = ($0 ~ /#FFFFFF/);
            if (seen && !white) { print start + $field; exit }
            if (white) seen = 1 }' || true
}
