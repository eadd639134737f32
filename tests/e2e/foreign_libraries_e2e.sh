#!/usr/bin/env bash
# Starts settings and pollix of the build's bin/ from a folder that holds stub libraries under
# the names of the libraries they load (libjpeg.so.62, libBXUSB.so, BXWDM.dll); a stub leaves a
# file "loaded-<name>" when the loader maps it. No stub may be loaded: the programs find their
# libraries in the system's folders and in the package's own folder, never in the current one.
# The stubs are first loaded on purpose in a folder of their own, to show that they would leave
# their marks. Arguments: the folder of the programs, the folder of the stub libraries.
source "$(dirname "$0")/preamble.sh"
bin=$(cd "$1" && pwd)
stubs=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}
names=(libjpeg.so.62 libBXUSB.so BXWDM.dll)

# The stubs work: loaded by path, each leaves its mark.
mkdir "$work/control"
for name in "${names[@]}"; do
    (cd "$work/control" && python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1])' "$stubs/$name")
    [ -e "$work/control/loaded-$name" ] && echo "ok    $name leaves its mark when loaded" ||
        fail "$name left no mark when loaded on purpose"
done

for program in settings pollix; do
    folder=$work/$program
    mkdir "$folder"
    for name in "${names[@]}"; do cp "$stubs/$name" "$folder/"; done
    rc=0
    (cd "$folder" && env -u LD_LIBRARY_PATH -u LD_PRELOAD QT_QPA_PLATFORM=offscreen \
        timeout 3 "$bin/$program" >"$work/$program.out" 2>&1) || rc=$?
    [ "$rc" -eq 124 ] || fail "$program did not keep running (exit $rc): $(cat "$work/$program.out")"
    loaded=$(cd "$folder" && ls loaded-* 2>/dev/null || true)
    if [ -n "$loaded" ]; then
        fail "$program loaded from the current folder: ${loaded//loaded-/}"
    else
        echo "ok    $program started from the folder of stubs and loaded none of them"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
