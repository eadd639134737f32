#!/usr/bin/env bash
# Start-up of settings on Wayland against the bare Qt window showing the board photograph
# (bench/barewindow), both on Qt's Wayland platform, in one headless sway per output scale, the
# two started in turn: milliseconds from the launch to the photograph's first pixel on the output
# (read through the compositor's screen copy, bench/wayland/firstpaint.c), and the peak resident
# memory by then and one second later. Prints the medians of N starts and the ratios settings /
# bare window at each scale (default 1 and 2). The sibling of bench/startup.sh.
# Usage: bench/startup_wayland.sh [N] [SCALE...]   (after building into build/)
source "$(dirname "$0")/../tests/e2e/preamble.sh"
source "$root/tests/e2e/wayland/session.sh"
bin=$root/build/bin
runs=${1:-20}
shift || true
scales=("${@:-1 2}")
source "$root/bench/statistics.sh"
trap stop_wayland_session EXIT

for scale in ${scales[*]}; do
    start_wayland_session sway "$scale"
    # A point inside the photograph of both windows, tiled over the whole output (logical).
    x=640 y=560
    settings=() bare=()
    for _ in $(seq "$runs"); do
        settings+=("$("$bin/wlfirstpaint" --linger 1000 $x $y "$bin/settings")")
        bare+=("$("$bin/wlfirstpaint" --linger 1000 $x $y "$bin/barewindow")")
    done
    stop_wayland_session
    report_startups "Wayland scale $scale" output settings bare
done
