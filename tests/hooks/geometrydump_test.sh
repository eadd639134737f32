#!/usr/bin/env bash
# The geometry dump of a test build: a flood of requests never hangs the program, and the dump is
# written only as a regular file, never through a link and never into a FIFO.
#
# geometrydump_test.sh <programs>
set -euo pipefail
bin=$1
dir=$(mktemp -d)
app=""
cleanup() {
    [ -n "$app" ] && kill -9 "$app" 2>/dev/null || true
    rm -rf "$dir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

dump=$dir/dump
echo original >"$dir/target"
ln -s "$dir/target" "$dump"
QT_QPA_PLATFORM=offscreen BXO_GEOMETRY_DUMP=$dump "$bin/settings" &
app=$!

# Until the program catches SIGUSR1 the signal would end it.
usr1_caught() { (($(printf '%d' "0x$(awk '/^SigCgt:/ { print $2 }' /proc/"$app"/status)") & (1 << 9))); }
for _ in $(seq 300); do
    usr1_caught && break
    kill -0 "$app" 2>/dev/null || fail "settings ended before it caught SIGUSR1"
    sleep 0.1
done
usr1_caught || fail "settings never caught SIGUSR1"

# Many more requests than the pipe between the signal handler and the program holds.
flood() { python3 -c 'import os, signal, sys
for _ in range(5000): os.kill(int(sys.argv[1]), signal.SIGUSR1)' "$app"; }

# Answers once the program has written a dump to a regular file at the path.
dump_written() {
    for _ in $(seq 100); do
        [ -f "$dump" ] && [ ! -L "$dump" ] && [ "$(tail -n 1 "$dump")" = end ] && return 0
        sleep 0.1
    done
    return 1
}

flood
[ "$(cat "$dir/target")" = original ] || fail "the dump was written through a link"
[ -L "$dump" ] || fail "the link was replaced"

rm "$dump"
mkfifo "$dump"
flood
[ -p "$dump" ] || fail "the FIFO was replaced"

rm "$dump"
kill -USR1 "$app"
dump_written || fail "no dump after the flood: the program hangs"
grep -q "^window	HelpForm	" "$dump" || grep -q "^window	MainForm	" "$dump" ||
    fail "the dump names no window: $(cat "$dump")"
kill -0 "$app" 2>/dev/null || fail "settings ended"
echo "ok: a flood of 10000 requests, a link and a FIFO left alone, then a dump"
