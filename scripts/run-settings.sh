#!/usr/bin/env bash
# Installs what is missing, builds, and runs settings. Without a display it starts the program
# under Xvfb with openbox, waits for the main window to be painted, saves a screenshot, says
# where, and ends the program.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja >/dev/null
cmake --build "$here/build" --target settings --parallel "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$here/build/bin/settings"
fi

source "$here/tests/e2e/xsession.sh"
start_x_session
"$here/build/bin/settings" &
app=$!
trap 'kill $app 2>/dev/null; stop_x_session' EXIT
window=$(wait_for_window '^Setup$')
wait_painted "$window"
mkdir -p "$here/artifacts"
shot="$here/artifacts/settings.png"
screenshot "$shot"
echo "settings is running and painted; screenshot saved to $shot"
