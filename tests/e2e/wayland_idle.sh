# The application's idle event on a tiling Wayland compositor (headless sway): the Wayland cases
# of the platform tests, which the offscreen runs skip.
# wayland_idle.sh <platform test program>
source "$(dirname "$0")/preamble.sh"
source "$here/wayland/session.sh"
trap stop_wayland_session EXIT
start_wayland_session sway 1
log=$("$1" --gtest_filter='ApplicationIdleOnWayland.*' 2>&1) || { echo "$log"; fail "idle on Wayland"; }
echo "$log"
# A case skipped here ran nowhere.
grep -q '^\[       OK \]' <<<"$log" && ! grep -q '^\[  SKIPPED \]' <<<"$log" || fail "the Wayland cases did not run"
