#!/usr/bin/env bash
# Start-up of settings against a bare Qt window showing the board photograph, in one X session
# (Xvfb with openbox), the two started in turn: milliseconds from start to the photograph on the
# screen, the median of N starts each, at the display scales given (default 1 and 2).
# Usage: bench/startup.sh [N] [SCALE...]   (after building into build/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$here/build/bin
runs=${1:-20}
shift || true
scales=("${@:-1 2}")
source "$here/tests/e2e/xsession.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for scale in ${scales[*]}; do
    XSESSION_SCREEN=$((1280 * scale))x$((1024 * scale))x24 start_x_session
    # A point inside the photograph of both windows, in the pixels of the scaled screen.
    x=640 y=620
    settings=() bare=()
    for _ in $(seq "$runs"); do
        settings+=("$(QT_SCALE_FACTOR=$scale "$bin/firstpaint" $x $y "$bin/settings")")
        bare+=("$(QT_SCALE_FACTOR=$scale "$bin/firstpaint" $x $y "$bin/barewindow")")
    done
    stop_x_session
    s=$(printf '%s\n' "${settings[@]}" | median)
    b=$(printf '%s\n' "${bare[@]}" | median)
    echo "scale $scale: settings $s ms, bare window $b ms (median of $runs), settings/bare $(awk -v s="$s" -v b="$b" 'BEGIN { printf "%.3f", s / b }')"
done
