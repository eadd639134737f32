#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in the normal build and in a
# build with AddressSanitizer + UndefinedBehaviorSanitizer; between them, the clang build and the
# formatting check. Any failure, finding or warning fails the run.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-deps.sh"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/tests/lsan.supp:print_suppressions=0

run_suite() {
    local dir=$1
    shift
    echo "== $dir: build"
    bash "$here/scripts/build.sh" "$dir" "$@"
    echo "== $dir: RUNPATH of every ELF file"
    bash "$here/scripts/check-runpath.sh" "$here/$dir"
    echo "== $dir: tests"
    ctest --test-dir "$here/$dir" --output-on-failure --timeout 300 -j "$(nproc)"
}

run_suite build
bash "$here/scripts/check-clang.sh"
run_suite build-asan -DBXO_SANITIZE=ON -DBXO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug
bash "$here/scripts/check-package.sh" build-package
echo "All tests passed in both builds; RUNPATHs, clang, formatting and the package checked."
