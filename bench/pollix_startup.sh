#!/usr/bin/env bash
# Start-up of pollix against a bare Qt window with two labels (bench/barelabels) of the same size
# and place, in one X session (Xvfb with openbox), the two started in turn: milliseconds from the
# launch to the window on the screen, the median of N starts each, and the ratio.
# Usage: bench/pollix_startup.sh [N]   (after building into build/)
source "$(dirname "$0")/../tests/e2e/preamble.sh"
bin=$root/build/bin
runs=${1:-20}
source "$root/bench/statistics.sh"
trap stop_x_session EXIT

start_x_session
# A point inside both windows' client areas, whose colour is neither black nor white.
x=300 y=250
pollix=() bare=()
for _ in $(seq "$runs"); do
    pollix+=("$("$bin/firstpaint" $x $y "$bin/pollix" | awk '{ print $1 }')")
    bare+=("$("$bin/firstpaint" $x $y "$bin/barelabels" | awk '{ print $1 }')")
done
p=$(printf '%s\n' "${pollix[@]}" | median)
b=$(printf '%s\n' "${bare[@]}" | median)
paired=$(paired_ratio "$(printf '%s\n' "${pollix[@]}")" "$(printf '%s\n' "${bare[@]}")")
echo "pollix $p ms, bare window with two labels $b ms (median of $runs), ratio $(ratio "$p" "$b"), median of paired ratios $paired"
