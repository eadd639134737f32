# Shell helpers that read the geometry settings writes of its windows and controls when it runs
# with BXO_GEOMETRY_DUMP naming a file and is sent SIGUSR1. Source this file after xsession.sh;
# it defines functions only. They use $app (the program's pid) and $dump (the file).

# Asks the program for its windows' geometry; sets nothing, writes $dump. The program writes the
# file in place and ends it with the line "end".
take_dump() {
    rm -f "$dump"
    kill -USR1 "$app"
    for _ in $(seq 50); do
        [ "$(tail -n 1 "$dump" 2>/dev/null)" = end ] && return 0
        sleep 0.1
    done
    echo "the program wrote no geometry" >&2
    return 1
}

# Waits until the program takes SIGUSR1 (10: bit 9 of the caught signals), up to 60 s: asked
# for its geometry before, it would end. A program that never does is left running, and what
# its threads wait on is printed.
wait_dump_ready() {
    local caught
    for _ in $(seq 600); do
        caught=$(awk '$1 == "SigCgt:" { print $2 }' "/proc/$app/status" 2>/dev/null) || return 1
        [ -n "$caught" ] && [ $((0x$caught & 0x200)) != 0 ] && return 0
        sleep 0.1
    done
    echo "the program takes no geometry requests; its threads wait in:" >&2
    cat /proc/"$app"/task/*/wchan >&2 2>/dev/null
    echo >&2
    return 1
}

# Windows are named by their captions.
# Sets CTRL_X CTRL_Y CTRL_W CTRL_H of a control of a window, in the window's client coordinates.
control_geometry() {
    read -r CTRL_X CTRL_Y CTRL_W CTRL_H < <(awk -F'\t' -v w="$1" -v c="$2" \
        '$1 == "control" && $2 == w && $3 == c { print $5, $6, $7, $8; exit }' "$dump")
    [ -n "${CTRL_X:-}" ] || { echo "no control $2 in $1" >&2; return 1; }
}

# Clicks the middle of a control of the window with this caption and X id, as the last dump has it.
click_control() {
    local window=$1 id=$2 control=$3
    control_geometry "$window" "$control" || return 1
    window_geometry "$id"
    xdotool mousemove $((WIN_X + CTRL_X + CTRL_W / 2)) $((WIN_Y + CTRL_Y + CTRL_H / 2)) click 1
}

# Waits until the window's client size and place have held for half a second.
settled() {
    local id=$1 before="" now
    for _ in $(seq 40); do
        window_geometry "$id"
        now="$WIN_X,$WIN_Y,$WIN_W,$WIN_H"
        [ "$now" = "$before" ] && return 0
        before=$now
        sleep 0.5
    done
}
