#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: with gcc in build/, and with
# clang in build-asan/ under AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat
# every warning as an error, so the second is also the clang build. Then the formatting and the
# Debian package are checked. Any failure, finding or warning fails the run.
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

SECONDS=0
run_suite build
bash "$here/scripts/check-format.sh"
run_suite build-asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DBXO_SANITIZE=ON -DBXO_BENCHMARKS=OFF
bash "$here/scripts/check-package.sh" build-package
echo "All tests passed with gcc and with clang under the sanitizers; RUNPATHs, formatting and" \
    "the package checked, in $((SECONDS / 60)) min $((SECONDS % 60)) s."
