#!/usr/bin/env bash
# Pollix's cost while it polls: its CPU time (utime + stime from /proc/<pid>/stat) over a span of
# polling the stand-in library's simulated board under Xvfb with openbox, as per cent of one
# core. The goal is below 0.5 %. Not run by CTest.
#
# Usage: bench/pollix_cpu.sh [build folder, default build] [seconds, default 60] [--changing]
#   --changing  the simulated inputs change every second (so the label repaints once a second);
#               without it they stay the same, as when nothing moves on the board.
# Builds the folder first when it has no pollix. Prints the figure and the read calls per second
# (evidence that it polled: every tick reads the simulation file).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
seconds=${2:-60}
changing=${3:-}
case $build in /*) ;; *) build=$here/$build ;; esac
[ -x "$build/bin/pollix" ] || bash "$here/scripts/build.sh" "$(basename "$build")"

source "$here/tests/e2e/xsession.sh"
work=$(mktemp -d)
app="" changer=""
cleanup() {
    [ -n "$changer" ] && kill "$changer" 2>/dev/null || true
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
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

# utime + stime of the process, in clock ticks (fields 14 and 15, counted after the name).
cpu_ticks() { sed -e 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
read_calls() { awk '/^syscr:/ {print $2}' "/proc/$1/io"; }

# A display of its own: other sessions on a developer's machine take the first free one from 90.
display=$((200 + $$ % 500))
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
start_x_session "$display"
BXUSB_SIMULATION=$board "$build/bin/pollix" &
app=$!
window=$(wait_for_window '^Pollix$')
wait_painted "$window"
sleep 2

if [ "$changing" = "--changing" ]; then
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

ticks0=$(cpu_ticks "$app") reads0=$(read_calls "$app") t0=$(date +%s%N)
sleep "$seconds"
ticks1=$(cpu_ticks "$app") reads1=$(read_calls "$app") t1=$(date +%s%N)
kill -0 "$app" || { echo "pollix ended during the measurement" >&2; exit 1; }

hz=$(getconf CLK_TCK)
awk -v dt=$((ticks1 - ticks0)) -v hz="$hz" -v ns=$((t1 - t0)) -v reads=$((reads1 - reads0)) \
    -v mode="${changing:-steady}" 'BEGIN {
    s = ns / 1e9
    printf "pollix, %s inputs: %.2f s of CPU in %.1f s of polling = %.3f %% of one core " \
           "(resolution %.3f %%); %.1f read calls per second\n",
           (mode == "--changing" ? "changing" : "steady"), dt / hz, s, 100 * dt / hz / s,
           100 / hz / s, reads / s
}'
