#!/usr/bin/env bash
# Makes the pictures into a scratch folder and compares each with the committed file: a change
# to the tool that changes a picture fails here until the pictures are made again and committed.
# Arguments: the tool, the folder of the committed pictures.
set -euo pipefail
tool=$1 committed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$tool" "$work" >/dev/null
failures=0
for name in boardphotograph.jpg boardphotograph@2x.jpg jackpolarity.bmp jackpolarity@2x.bmp; do
    if cmp -s "$work/$name" "$committed/$name"; then
        echo "ok    $name"
    else
        echo "FAIL  $name differs from what the tool makes"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ]
