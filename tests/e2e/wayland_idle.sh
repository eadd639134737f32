# The application's idle event on a tiling Wayland compositor (headless sway): the Wayland cases
# of the platform tests, which the offscreen runs skip.
# wayland_idle.sh <platform test program>
source "$(dirname "$0")/preamble.sh"
source "$here/wayland/session.sh"
# A case may stop the compositor for a moment. That stops the process running it as its user,
# which the session's end must wake too.
trap 'kill -CONT -- -"${WL_PID:-0}" 2>/dev/null; stop_wayland_session' EXIT
start_wayland_session sway 1
BXO_TEST_COMPOSITOR_PID=$(pgrep -x -s "$WL_PID" sway) || fail "no sway process"
export BXO_TEST_COMPOSITOR_PID
# The first idle moment comes once in a process: each case runs in its own.
cases=$("$1" --gtest_filter='ApplicationIdleOnWayland.*' --gtest_list_tests | sed -n 's/^  //p')
[ -n "$cases" ] || fail "no Wayland cases"
for case in $cases; do
    log=$("$1" --gtest_filter="ApplicationIdleOnWayland.$case" 2>&1) || { echo "$log"; fail "idle on Wayland"; }
    echo "$log"
    # A case skipped here ran nowhere.
    grep -q '^\[       OK \]' <<<"$log" && ! grep -q '^\[  SKIPPED \]' <<<"$log" || fail "$case did not run"
done
