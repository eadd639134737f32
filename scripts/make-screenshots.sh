#!/usr/bin/env bash
# Makes the README's picture of settings, docs/settings.png, from the build given (default:
# build): the program started under Xvfb with openbox, photographed with its help window open.
# The picture is kept only when every window of the run is as the window table says.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ -x "$here/$build/bin/settings" ] || { echo "no $build/bin/settings: build first" >&2; exit 1; }
TABLE_PHOTO=$here/docs/settings.png bash "$here/tests/e2e/window_table.sh" "$here/$build/bin" \
    "$here/$build/artifacts" openbox
echo "docs/settings.png made from $build"
