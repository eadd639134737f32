#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the programs and the tests need and is missing,
# and the further packages named as arguments (scripts/fuzz.sh adds libFuzzer's).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config clang libclang-rt-14-dev clang-format
    qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libjpeg-dev libxcb1-dev libfontconfig-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox xdotool x11-utils imagemagick fonts-dejavu-core fonts-noto-cjk wmctrl
    xfwm4 metacity mutter icewm fluxbox kwin-x11
    librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db po4a gettext libc-l10n
    dbus-x11 at-spi2-core python3-pyatspi python3-xlib
    qt6-wayland weston sway grim wtype libwayland-dev python3-pil
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends "${missing[@]}" ||
    { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
