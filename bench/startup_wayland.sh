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

column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }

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
    st=$(column 1 "${settings[@]}") bt=$(column 1 "${bare[@]}")
    sm=$(column 2 "${settings[@]}") bm=$(column 2 "${bare[@]}")
    sl=$(column 3 "${settings[@]}") bl=$(column 3 "${bare[@]}")
    paired=$(paired_ratio "$(printf '%s\n' "${settings[@]}" | awk '{ print $1 }')" \
        "$(printf '%s\n' "${bare[@]}" | awk '{ print $1 }')")
    echo "Wayland scale $scale (median of $runs): photograph on the output: settings $st ms, bare window $bt ms, ratio $(ratio "$st" "$bt"), median of paired ratios $paired"
    echo "Wayland scale $scale (median of $runs): peak memory then: settings $sm kB, bare window $bm kB, ratio $(ratio "$sm" "$bm"); 1 s later: settings $sl kB, bare window $bl kB, ratio $(ratio "$sl" "$bl")"
done
