#!/usr/bin/env bash
# Where the start-up time of a program goes: runs it N times with BXO_TRACE_STARTUP set (see
# platform/startuptrace.h), in one X session (Xvfb with openbox), and prints for every phase the
# median of the milliseconds from the launch, in the order the phases first came.
# Usage: bench/startup_phases.sh [N] [SCALE] [PROGRAM...]   (after building into build/)
#   default: 15 starts at scale 1 of build/bin/settings and build/bin/barewindow, in turn;
#   each program is left running 1.5 s after its photograph is on the screen, for its idle work.
source "$(dirname "$0")/../tests/e2e/preamble.sh"
bin=$root/build/bin
runs=${1:-15}
scale=${2:-1}
shift 2 || shift $#
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$bin/settings" "$bin/barewindow")
work=$(mktemp -d)
trap 'stop_x_session; rm -rf "$work"' EXIT

XSESSION_SCREEN=$((1280 * scale))x$((1024 * scale))x24 start_x_session
for run in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        BXO_TRACE_STARTUP=1 QT_SCALE_FACTOR=$scale "$bin/firstpaint" --linger 1500 640 620 \
            "${programs[$i]}" 2>&1 >/dev/null | grep '^startup ' >"$work/$i.$run" || true
    done
done

for i in "${!programs[@]}"; do
    echo "${programs[$i]##*/} at scale $scale, median of $runs starts (ms from launch):"
    cat "$work/$i".* | awk '{
        phase = $3; for (f = 4; f <= NF; ++f) phase = phase " " $f
        if (!(phase in seen)) { seen[phase] = ++n; name[n] = phase }
        v[phase, ++count[phase]] = $2
    } END {
        for (k = 1; k <= n; ++k) {
            p = name[k]; m = count[p]
            for (a = 1; a <= m; ++a) s[a] = v[p, a]
            for (a = 1; a <= m; ++a) for (b = a + 1; b <= m; ++b) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
            med = (m % 2) ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
            printf "  %8.1f  %s\n", med, p
        }
    }'
done
