#!/usr/bin/env bash
# Pollix's cost while it polls, against a bare Qt window whose 100 ms timer sets a label's text
# (bench/barelabels --poll), the two running side by side in one X session (Xvfb with openbox):
# each one's CPU time over the same span (from /proc/<pid>/schedstat, in nanoseconds), as per
# cent of one core, and the ratio pollix / bare window. Not run by CTest.
#
# Usage: bench/pollix_cpu.sh [build folder, default build] [seconds, default 60] [MODE]
#   MODE  steady (the default): the simulated inputs stay the same, as when nothing moves on the
#           board;
#         --changing: they change every second (so the label repaints once a second);
#         --no-board: no simulated board (the library answers "no device" at every tick).
# Builds the folder first when it has no pollix. Also prints pollix's wake-ups and read calls per
# second (evidence that it polled: ten wake-ups a second; with a simulated board, the stand-in
# reads the simulation file at each of them). pollix's figure includes those reads: the
# simulation's cost, not the program's.
source "$(dirname "$0")/../tests/e2e/preamble.sh"
build=${1:-build}
seconds=${2:-60}
mode=${3:-steady}
case $mode in steady | --changing | --no-board) ;; *) echo "unknown mode $mode" >&2; exit 2 ;; esac
case $build in /*) ;; *) build=$root/$build ;; esac
[ -x "$build/bin/pollix" ] && [ -x "$build/bin/barelabels" ] ||
    bash "$root/scripts/build.sh" "$(basename "$build")"

work=$(mktemp -d)
app="" bare="" changer=""
cleanup() {
    [ -n "$changer" ] && kill "$changer" 2>/dev/null || true
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "$bare" ] && kill "$bare" 2>/dev/null || true
    stop_x_session
    rm -rf "$work"
}
trap cleanup EXIT

board=$work/board.txt
set_board() {
    printf 'inputs = %s\n' "$1" >"$board.new"
    mv "$board.new" "$board"
}
set_board 0x8001

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
read_calls() { awk '/^syscr:/ {print $2}' "/proc/$1/io"; }
wake_ups() { awk '/^voluntary_ctxt_switches:/ {print $2}' "/proc/$1/status"; }

# A display of its own: other sessions on a developer's machine take the first free one from 90.
display=$((200 + $$ % 500))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
start_x_session "$display"
if [ "$mode" = --no-board ]; then
    env -u BXUSB_SIMULATION "$build/bin/pollix" &
else
    BXUSB_SIMULATION=$board "$build/bin/pollix" &
fi
app=$!
"$build/bin/barelabels" --poll &
bare=$!
wait_painted "$(wait_for_window '^Pollix$')"
wait_painted "$(wait_for_window '^Bare labels$')"
sleep 2

if [ "$mode" = --changing ]; then
    (
        n=0
        while true; do
            n=$(((n + 1) % 65536))
            set_board "$n"
            sleep 1
        done
    ) &
    changer=$!
fi

p0=$(cpu_ns "$app") b0=$(cpu_ns "$bare") reads0=$(read_calls "$app") wakes0=$(wake_ups "$app")
t0=$(date +%s%N)
sleep "$seconds"
p1=$(cpu_ns "$app") b1=$(cpu_ns "$bare") reads1=$(read_calls "$app") wakes1=$(wake_ups "$app")
t1=$(date +%s%N)
kill -0 "$app" || { echo "pollix ended during the measurement" >&2; exit 1; }
kill -0 "$bare" || { echo "the bare window ended during the measurement" >&2; exit 1; }

awk -v p=$((p1 - p0)) -v b=$((b1 - b0)) -v ns=$((t1 - t0)) -v reads=$((reads1 - reads0)) \
    -v wakes=$((wakes1 - wakes0)) -v mode="$mode" 'BEGIN {
    s = ns / 1e9
    what = mode == "--changing" ? "changing inputs" : mode == "--no-board" ? "no board" : "steady inputs"
    printf "%s, %.1f s: pollix %.3f %% of one core (%.1f wake-ups, %.1f read calls per second), " \
           "bare window %.3f %%, ratio %.3f\n", what, s, 100 * p / ns, wakes / s, reads / s,
           100 * b / ns, p / b
}'
