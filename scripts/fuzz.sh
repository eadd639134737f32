#!/usr/bin/env bash
# Fuzzes what reads outside bytes, with libFuzzer: installs what is missing (clang's libFuzzer
# too), builds the fuzz targets with clang and the sanitizers in build-fuzz/, then runs each
# target for the seconds given (default 60) on a copy of its corpus in build-fuzz/work/<target>/,
# and prints the edges each one reached. Targets: jpeg rtf board commandline (all by default).
# A finding stops the run with its input saved as build-fuzz/crash-* (see tests/fuzz/README.md).
#   bash scripts/fuzz.sh [seconds] [target...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(jpeg rtf board commandline)

bash "$here/scripts/install-deps.sh" libclang-rt-14-dev
cmake -S "$here" -B "$here/build-fuzz" -G Ninja -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DBXO_FUZZ=ON -DBXO_SANITIZE=ON -DBXO_BENCHMARKS=OFF >/dev/null
cmake --build "$here/build-fuzz" --parallel "$(nproc)" --target "${targets[@]/%/_fuzzer}"
export ASAN_OPTIONS=quarantine_size_mb=16 LSAN_OPTIONS=suppressions=$here/tests/lsan.supp

declare -A options=(
    [jpeg]="-malloc_limit_mb=1024"
    [rtf]="-max_len=8192"
    [board]="-max_len=5000"
    [commandline]="-close_fd_mask=1 -max_len=256"
)
cd "$here/build-fuzz"
for target in "${targets[@]}"; do
    work=work/$target
    mkdir -p "$work"
    cp "$here/tests/fuzz/corpus/$target/"* "$work/"
    # shellcheck disable=SC2086
    "bin/${target}_fuzzer" -max_total_time="$seconds" -print_final_stats=1 ${options[$target]} \
        "$work" 2>"$work.log" || { tail -n 30 "$work.log"; exit 1; }
    edges=$(grep -o 'cov: [0-9]*' "$work.log" | tail -n 1 | cut -d' ' -f2)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work.log")
    echo "$target: $edges edges after $runs runs in ${seconds}s (log: build-fuzz/$work.log)"
done
