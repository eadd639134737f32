#!/usr/bin/env bash
# Start-up of settings against a bare Qt window showing the board photograph (bench/barewindow),
# in one X session (Xvfb with openbox) per display scale, the two started in turn: milliseconds
# from the launch to the photograph on the screen, and the peak resident memory by then and one
# second later (when settings has built its support windows and shown its help window). Prints
# the medians of N starts and the ratios settings / bare window at each scale (default 1 and 2).
# Usage: bench/startup.sh [N] [SCALE...]   (after building into build/)
source "$(dirname "$0")/../tests/e2e/preamble.sh"
bin=$root/build/bin
runs=${1:-20}
shift || true
scales=("${@:-1 2}")
source "$root/bench/statistics.sh"
trap stop_x_session EXIT

for scale in ${scales[*]}; do
    XSESSION_SCREEN=$((1280 * scale))x$((1024 * scale))x24 start_x_session
    # A point inside the photograph of both windows, in the screen's own (unscaled) pixels.
    x=640 y=620
    settings=() bare=()
    for _ in $(seq "$runs"); do
        settings+=("$(QT_SCALE_FACTOR=$scale "$bin/firstpaint" --linger 1000 $x $y "$bin/settings")")
        bare+=("$(QT_SCALE_FACTOR=$scale "$bin/firstpaint" --linger 1000 $x $y "$bin/barewindow")")
    done
    stop_x_session
    report_startups "scale $scale" screen settings bare
done
