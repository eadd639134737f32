#!/usr/bin/env bash
# Every tracked C and C++ source formatted as .clang-format says (`clang-format -i <files>`
# fixes it).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== clang-format"
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
