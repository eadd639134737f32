#!/usr/bin/env bash
# Checks what the gcc builds do not: every tracked source formatted as .clang-format says, and a
# build of everything (programs, tests, benchmarks) with clang, where any warning in our own code
# fails, as it does with gcc.
# The build goes to build-clang/, without optimisation or debug information, as only the
# compiler's diagnostics matter here; the tests run in the other builds. (The fuzz targets need
# a build of their own, instrumented throughout: see tests/fuzz/README.md.)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

echo "== clang-format"
git ls-files -z -- '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== build-clang: build"
bash scripts/build.sh build-clang \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0 \
    -DBXO_WERROR=ON -DBXO_FUZZ=OFF
