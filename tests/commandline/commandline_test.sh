#!/usr/bin/env bash
# Runs settings and pollix of the build's bin/ with command lines and checks exit status and
# output. Everything but the last two cases runs with no display at all and no platform chosen:
# a program that created its application object there would be refused by Qt (the first case
# shows that), so an answer with the expected status proves that no window was opened.
# Arguments: the folder of the programs, the version they must report.
set -euo pipefail
bin=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run <program> <args...>: sets rc, out, err.
run() {
    local program=$1
    shift
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout "${limit:-20}" "$bin/$program" "$@" \
        >"$work/out" 2>"$work/err" || rc=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}
check() {
    local what=$1
    shift
    if "$@"; then
        echo "ok    $what"
    else
        echo "FAIL  $what: exit $rc, stdout '$out', stderr '$err'"
        failures=$((failures + 1))
    fi
}
contains() { [[ $1 == *"$2"* ]]; }

for program in settings pollix; do
    command=usbtr16-$program

    run "$program"
    check "$program without options goes on to open its window (refused without a display)" \
        eval '[ "$rc" -ne 0 ] && [ "$rc" -ne 2 ] && contains "$err" "platform plugin"'

    for help in --help -h; do
        run "$program" "$help"
        check "$program $help" eval '[ "$rc" -eq 0 ] && [ -z "$err" ] &&
            contains "$out" "Usage: $command [options]" && contains "$out" "-v, --version" &&
            contains "$out" "USB-TR16-LX"'
    done
    for option in --version -v; do
        run "$program" "$option"
        check "$program $option" eval '[ "$rc" -eq 0 ] && [ "$out" = "$command $version" ] && [ -z "$err" ]'
    done

    # An answer that cannot be written is a failure, never exit 0.
    for option in --help --version; do
        rc=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$bin/$program" "$option" \
            >/dev/full 2>"$work/err" || rc=$?
        out="" err=$(cat "$work/err")
        check "$program $option > /dev/full" eval '[ "$rc" -eq 1 ] &&
            contains "$err" "$command: write error: No space left on device"'
    done

    # Wrong command lines: exit 2, a message on stderr naming the fault and the way to help.
    while IFS='|' read -r arguments message; do
        read -r -a words <<<"$arguments"
        run "$program" "${words[@]}"
        check "$program $arguments" eval '[ "$rc" -eq 2 ] && [ -z "$out" ] &&
            contains "$err" "$command: $message" && contains "$err" "Try '\''$command --help'\''"'
    done <<'CASES'
--bogus|Unknown option 'bogus'.
-x|Unknown option 'x'.
--help --bogus|Unknown option 'bogus'.
extra|Unexpected argument 'extra'.
-- --help|Unexpected argument '--help'.
-platform|Missing value after '-platform'.
CASES

    # Qt's own options pass through to the application object: with -platform offscreen the
    # program runs (until timeout ends it) even without a display.
    limit=3 run "$program" -platform offscreen -reverse
    rc_offscreen=$rc
    check "$program -platform offscreen -reverse runs" eval '[ "$rc_offscreen" -eq 124 ]'
done

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
