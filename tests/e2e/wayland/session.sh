# Shell helpers for runs in a headless Wayland compositor: weston (its desktop shell) or sway,
# screenshots, and the pointer. Source this file; it defines functions only.
#
# start_wayland_session <weston|sway> <scale>: an output of 1280 x 1024 logical pixels at that
# scale, the screen the X sessions have, so that every window has its X11 size. Sets
# WAYLAND_DISPLAY, XDG_RUNTIME_DIR (and SWAYSOCK under sway), WL_COMPOSITOR and WL_SCALE.
# sway refuses to run as root: it runs as the user WL_USER (made if missing), and root reaches
# its sockets by their paths.
WL_USER=${WL_USER:-bxowayland}

start_wayland_session() {
    WL_COMPOSITOR=$1 WL_SCALE=$2
    XDG_RUNTIME_DIR=$(mktemp -d /tmp/wayland-run.XXXXXX)
    export XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-test
    WL_LOG=$XDG_RUNTIME_DIR/compositor.log
    case $WL_COMPOSITOR in
        weston)
            printf '[core]\nshell=desktop-shell.so\n[shell]\npanel-position=none\nlocking=false\n' \
                >"$XDG_RUNTIME_DIR/weston.ini"
            # --debug: the screenshooter is offered to any client.
            setsid weston --config="$XDG_RUNTIME_DIR/weston.ini" --backend=headless-backend.so \
                --use-pixman --width=1280 --height=1024 --scale="$WL_SCALE" --debug \
                --socket="$WAYLAND_DISPLAY" >"$WL_LOG" 2>&1 &
            ;;
        sway)
            # Two runs may make the user at once: the one that loses finds it made.
            id "$WL_USER" >/dev/null 2>&1 || useradd --system --no-create-home "$WL_USER" 2>/dev/null ||
                id "$WL_USER" >/dev/null
            chown "$WL_USER" "$XDG_RUNTIME_DIR"
            printf 'output HEADLESS-1 mode %dx%d scale %d\n' $((1280 * WL_SCALE)) \
                $((1024 * WL_SCALE)) "$WL_SCALE" >"$XDG_RUNTIME_DIR/sway.cfg"
            # Not the sockets of a session before: sway would take them as its own.
            setsid runuser -u "$WL_USER" -- env -u SWAYSOCK -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
                WLR_RENDERER=pixman sway -c "$XDG_RUNTIME_DIR/sway.cfg" >"$WL_LOG" 2>&1 &
            ;;
        *) echo "unknown compositor $WL_COMPOSITOR" >&2; return 1 ;;
    esac
    WL_PID=$!
    local ready=""
    for _ in $(seq 100); do
        kill -0 "$WL_PID" 2>/dev/null || break
        # sway names its socket itself, in a runtime folder of its own.
        if [ "$WL_COMPOSITOR" = sway ]; then
            WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n 1 || true)
        fi
        if [ -n "$WAYLAND_DISPLAY" ] && [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]; then
            if [ "$WL_COMPOSITOR" = weston ] && grep -q "launching.*weston-desktop-shell" "$WL_LOG"; then
                ready=yes
            elif [ "$WL_COMPOSITOR" = sway ]; then
                SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
                export SWAYSOCK
                [ -n "$SWAYSOCK" ] && swaymsg -t get_version >/dev/null 2>&1 && ready=yes
            fi
            [ -n "$ready" ] && break
        fi
        sleep 0.1
    done
    [ -n "$ready" ] || { echo "$WL_COMPOSITOR did not start:" >&2; cat "$WL_LOG" >&2; return 1; }
    export QT_QPA_PLATFORM=wayland
    unset DISPLAY
}

# A keyboard of the seat for the session's length (wlroots compositors only): keys sent by wtype
# while the seat has none reach no window, whose keyboard comes with the first device.
start_keyboard() {
    wtype -s 86400000 &
    WL_KEYBOARD_PID=$!
}

stop_wayland_session() {
    stop_pointer
    [ -n "${WL_KEYBOARD_PID:-}" ] && kill "$WL_KEYBOARD_PID" 2>/dev/null
    WL_KEYBOARD_PID=
    if [ -n "${WL_PID:-}" ]; then
        kill -- -"$WL_PID" 2>/dev/null || true
        wait "$WL_PID" 2>/dev/null || true
        WL_PID=
    fi
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -d "$XDG_RUNTIME_DIR" ] && rm -rf "$XDG_RUNTIME_DIR"
    return 0
}

# The whole output in its own pixels as a PNG file.
wayland_screenshot() {
    local file=$1 folder
    case $WL_COMPOSITOR in
        sway) timeout 20 grim "$file" ;;
        weston)
            # The screenshooter writes into the current folder, under a name of its own.
            folder=$(mktemp -d)
            (cd "$folder" && timeout 20 weston-screenshooter) && mv "$folder"/*.png "$file"
            rm -rf "$folder"
            ;;
    esac
    [ -s "$file" ]
}

# A pointer device of the seat (wlroots compositors only), fed by the commands of
# virtualpointer: `pointer move X Y`, `pointer click`, in logical pixels of the output.
start_pointer() {
    coproc WL_POINTER { "$WL_VIRTUAL_POINTER" 1280 1024 2>&1; }
}

pointer() {
    local reply
    echo "$*" >&"${WL_POINTER[1]}"
    read -r -t 10 reply <&"${WL_POINTER[0]}" || reply="no answer"
    [ "$reply" = ok ] || { echo "pointer $*: $reply" >&2; return 1; }
}

stop_pointer() {
    if [ -n "${WL_POINTER_PID:-}" ]; then
        kill "$WL_POINTER_PID" 2>/dev/null || true
        wait "$WL_POINTER_PID" 2>/dev/null || true
    fi
    WL_POINTER_PID=
}
