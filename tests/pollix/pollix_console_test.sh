#!/usr/bin/env bash
# Pollix without a window: the real program of the build's bin/, reading the stand-in USB
# library's simulated board, with no display at all (no DISPLAY, no WAYLAND_DISPLAY, no platform
# chosen: a program that made its application object there would be refused by Qt) and a font
# configuration that cannot be loaded (which fontconfig would say on standard error). Checks
# - --help: the options, what polling cannot see, and an example;
# - --once: what it prints and its exit status for a reading, the library's errors, and output
#   that cannot be written;
# - wrong uses of --interval, --log, --once and --console: exit 2 and a message naming the fault;
# - --console --log against a table of board files (steady, changes, an error and the recovery
#   from it, the file removed): the console lines and the CSV lines they give, ending with exit 0
#   on SIGTERM and SIGINT, and a log appended to without a second header;
# - a log that cannot be written (/dev/full, a folder the user may not write to) and a standard
#   output that cannot be written: said on standard error, exit 1;
# - the window (on the offscreen platform) keeping its CSV log too, at the chosen interval;
# - in German: --once, --console and their faults in the catalogue's words, the digits, the
#   times and the CSV log the same as in English.
# Everything runs in English unless a case chooses German. Nothing here asserts on time: every
# wait is for a line to appear, with a deadline that only fails the test.
# Arguments: the folder of the programs, the catalogues' folder.
set -euo pipefail
bin=$(cd "$1" && pwd)
translations=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
chmod 755 "$work"
app=""
cleanup() {
    if [ -n "$app" ]; then kill "$app" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
board=$work/board.txt

fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}
pass() { echo "ok    $*"; }
# verdict <what> <failure detail> <command...>: passes when the command succeeds.
verdict() {
    local what=$1 detail=$2
    shift 2
    if "$@"; then pass "$what"; else fail "$what: $detail"; fi
}

# The simulated board: a file replaced atomically, or removed.
set_board() {
    if [ "$1" = "removed" ]; then
        rm -f "$board"
    else
        printf '%s\n' "$@" >"$board.new"
        mv "$board.new" "$board"
    fi
}
# The environment of the runs without a window: no display, a font configuration that fontconfig
# would complain about on standard error if anything loaded it, and English.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    FONTCONFIG_FILE=/nonexistent/fonts.conf LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8)
# run <args...>: runs pollix to its end (a deadline only against a hang); sets rc, out, err.
run() {
    rc=0
    timeout 20 "${nodisplay[@]}" BXUSB_SIMULATION="${simulation-$board}" "$bin/pollix" "$@" \
        >"$work/out" 2>"$work/err" || rc=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}
# wait_lines <file> <count>: waits until the file has at least that many lines.
wait_lines() {
    local file=$1 count=$2
    for _ in $(seq 400); do
        [ -f "$file" ] && [ "$(wc -l <"$file")" -ge "$count" ] && return 0
        sleep 0.05
    done
    return 1
}
# stop <signal>: sends the signal to the running pollix; sets rc to its exit status.
stop() {
    kill -s "$1" "$app"
    rc=0
    wait "$app" || rc=$?
    app=""
}
time_re='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}[+-][0-9]{2}:[0-9]{2}'
# strip_times <file>: the file's lines without a leading time and its separator, one per line;
# a line without a well-formed time is kept whole, so that it cannot match.
strip_times() { sed -E "s/^${time_re}[ ,]//" "$1"; }

# --- --once: the reading as the window shows it, exit 0; the library's error, exit 1.
echo "--once"
while IFS='|' read -r content expected_rc expected; do
    if [ "$content" = "no board" ]; then
        simulation=""
    else
        unset simulation
        IFS=';' read -r -a lines <<<"$content"
        set_board "${lines[@]}"
    fi
    run --once
    expected=${expected//\\n/$'\n'}
    if [ "$rc" -eq "$expected_rc" ] && [ "$out" = "$expected" ] && [ -z "$err" ]; then
        pass "--once with $content"
    else
        fail "--once with $content: exit $rc, stdout '$out', stderr '$err'"
    fi
done <<'CASES'
inputs = 0b1000000000000001|0|input 15 on left\n1000000000000001
inputs = 0xFFFF|0|input 15 on left\n1111111111111111
inputs = 0|0|input 15 on left\n0000000000000000
inputs = 0;status = 7|1|Error 7 from DIO_ReadAll.
inputs = 0;status = 4294967295|1|Error 4294967295 from DIO_ReadAll.
inputs = nonsense|1|Error 3 from DIO_ReadAll.
no board|1|Error 2 from DIO_ReadAll.
CASES
unset simulation
set_board "inputs = 1"
rc=0
"${nodisplay[@]}" BXUSB_SIMULATION="$board" "$bin/pollix" --once >/dev/full 2>"$work/err" || rc=$?
err=$(cat "$work/err")
verdict "--once > /dev/full: exit 1" "exit $rc, stderr '$err'" \
    test "$rc" -eq 1 -a "$err" = "usbtr16-pollix: write error: No space left on device"

# --- --help: the options, what polling cannot see, and an example.
run --help
help_ok=true
for part in "--once" "--console" "--log <FILE>" "--interval <MS>" "10 to 60000 (default 100)" \
    "a change that comes"$'\n'"and goes between two readings is not seen" \
    "usbtr16-pollix --console --interval 20 --log bench.csv"; do
    [[ $out == *"$part"* ]] || help_ok=false
done
verdict "--help shows the options and an example" "$out" test "$rc" -eq 0 -a "$help_ok" = true

# --- Wrong uses: exit 2, the fault named, nothing on standard output, no log made.
echo "wrong uses"
while IFS='|' read -r arguments message; do
    words=()
    eval "words=($arguments)"
    run "${words[@]}"
    if [ "$rc" -eq 2 ] && [ -z "$out" ] && [[ $err == "usbtr16-pollix: "*"$message"* ]] &&
        [[ $err == *"Try 'usbtr16-pollix --help'"* ]] && [ ! -e "$work/never.csv" ]; then
        pass "$arguments"
    else
        fail "$arguments: exit $rc, stdout '$out', stderr '$err'"
    fi
done <<'CASES'
--console --interval 9|--interval takes a whole number of milliseconds from 10 to 60000, not '9'.
--console --interval 60001|--interval takes a whole number of milliseconds from 10 to 60000, not '60001'.
--console --interval 0|from 10 to 60000, not '0'.
--console --interval -5|from 10 to 60000, not '-5'.
--console --interval abc|from 10 to 60000, not 'abc'.
--console --interval 1e3|from 10 to 60000, not '1e3'.
--console --interval ''|from 10 to 60000, not ''.
--console --interval ' 100'|from 10 to 60000, not ' 100'.
--console --interval 99999999999|from 10 to 60000, not '99999999999'.
--interval 5|from 10 to 60000, not '5'.
--console --interval|Missing value after '--interval'.
--console --log|Missing value after '--log'.
--console --log ''|--log needs a file name.
--once --console|--once and --console exclude each other.
--once --log "$work/never.csv"|--once takes one reading: --log and --interval go with the window or --console.
--once --interval 100|--once takes one reading
CASES

# --- --console with --log against a table of board files. Each step replaces the board (or
# removes it) and gives the console line and the CSV line it must bring, or none ("-") when the
# reading is the one before. A step without a line is followed by one with a line, which shows
# that nothing came in between.
echo "--console --log: board files against console and CSV lines"
log=$work/bench.csv
set_board "inputs = 0b1000000000000001"
"${nodisplay[@]}" BXUSB_SIMULATION="$board" "$bin/pollix" --console --interval 10 --log "$log" \
    >"$work/console.txt" 2>"$work/console.err" &
app=$!
expected_console=() expected_csv=()
step=0
while IFS='|' read -r what content console csv; do
    step=$((step + 1))
    if [ "$step" -gt 1 ]; then
        IFS=';' read -r -a lines <<<"$content"
        set_board "${lines[@]}"
    fi
    [ "$console" = "-" ] && continue
    expected_console+=("$console") expected_csv+=("$csv")
    if ! wait_lines "$work/console.txt" "${#expected_console[@]}"; then
        fail "no line for '$what'; console so far: $(cat "$work/console.txt")"
        break
    fi
done <<'STEPS'
first reading|inputs = 0b1000000000000001|1000000000000001|1000000000000001,0x8001,0
the same board written again|inputs = 0b1000000000000001|-|-
all on|inputs = 0xFFFF|1111111111111111|1111111111111111,0xFFFF,0
input 0 off|inputs = 0xFFFE|1111111111111110|1111111111111110,0xFFFE,0
an error|inputs = 0;status = 7|Error 7 from DIO_ReadAll.|,,7
the same error again|inputs = 0xFFFF;status = 7|-|-
another error|inputs = 0;status = 9|Error 9 from DIO_ReadAll.|,,9
recovered, the inputs as before the errors|inputs = 0xFFFE|1111111111111110|1111111111111110,0xFFFE,0
the file removed|removed|Error 3 from DIO_ReadAll.|,,3
the file back, all off|inputs = 0|0000000000000000|0000000000000000,0x0000,0
STEPS
[ -n "$app" ] && stop TERM
verdict "--console ends with exit 0 on SIGTERM" "exit $rc, stderr '$(cat "$work/console.err")'" \
    test "$rc" -eq 0 -a ! -s "$work/console.err"
mapfile -t console_lines < <(strip_times "$work/console.txt")
mapfile -t csv_lines < <(strip_times "$log")
if [ "${console_lines[*]}" = "${expected_console[*]}" ] &&
    [ "${#console_lines[@]}" -eq "${#expected_console[@]}" ]; then
    pass "console lines, each with its time"
else
    fail "console lines:"$'\n'"$(cat "$work/console.txt")"$'\n'"expected (after the time):"$'\n'"$(printf '%s\n' "${expected_console[@]}")"
fi
if [ "${csv_lines[0]}" = "time,inputs,hex,status" ] &&
    [ "${csv_lines[*]:1}" = "${expected_csv[*]}" ] && [ "${#csv_lines[@]}" -eq $((${#expected_csv[@]} + 1)) ]; then
    pass "CSV lines after the header, each with its time"
else
    fail "CSV lines:"$'\n'"$(cat "$log")"$'\n'"expected (after the time):"$'\n'"$(printf '%s\n' "${expected_csv[@]}")"
fi
# Each console line and its CSV line carry the same time.
if [ "$(cut -d' ' -f1 "$work/console.txt")" = "$(tail -n +2 "$log" | cut -d, -f1)" ]; then
    pass "the console and the log give a change the same time"
else
    fail "times differ between console and log"
fi

# Again on the same log, ended by SIGINT (the shell would have a background job ignore it; the
# environment gives it back): appended, no second header. The longest interval: the signal ends
# the wait between two readings.
set_board "inputs = 0x0F0F"
lines_before=$(wc -l <"$log")
env --default-signal=INT "${nodisplay[@]}" BXUSB_SIMULATION="$board" "$bin/pollix" --console --interval 60000 --log "$log" \
    >"$work/console2.txt" 2>"$work/console2.err" &
app=$!
if wait_lines "$work/console2.txt" 1; then
    stop INT
    last=$(tail -n 1 "$log")
    if [ "$rc" -eq 0 ] && [ "$(wc -l <"$log")" -eq $((lines_before + 1)) ] &&
        [ "$(grep -c '^time,' "$log")" -eq 1 ] && [[ $last =~ ^${time_re},0000111100001111,0x0F0F,0$ ]]; then
        pass "--console --interval 60000 on SIGINT: exit 0, one line appended, one header"
    else
        fail "second run: exit $rc, stderr '$(cat "$work/console2.err")', log:"$'\n'"$(cat "$log")"
    fi
else
    fail "second run printed nothing: $(cat "$work/console2.err")"
fi

# --- What cannot be written: said on standard error, exit 1, before any reading. The window (on
# the offscreen platform: without a display it would not get as far as the log) makes its
# application object first, which may say things of its own (fontconfig): one line is ours.
echo "write failures"
unwritable=$work/readonly
mkdir "$unwritable"
chmod 555 "$unwritable"
# As root every folder is writable: the unwritable folder is tried as nobody, with a copy of the
# program where nobody may run it (the build folder may be closed to others) and without a
# suppressions file that nobody may be unable to read.
as_user=() program=$bin/pollix
if [ "$(id -u)" -eq 0 ]; then
    mkdir -p "$work/tree/bin" "$work/tree/lib/usbtr16"
    cp -L "$bin/pollix" "$work/tree/bin/"
    cp -L "$bin/../lib/usbtr16/libBXUSB.so" "$work/tree/lib/usbtr16/"
    program=$work/tree/bin/pollix
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups env -u LSAN_OPTIONS)
fi
while IFS='|' read -r mode path message; do
    read -r -a mode_words <<<"$mode"
    rc=0
    "${as_user[@]}" "${nodisplay[@]}" BXUSB_SIMULATION="$board" timeout 20 "$program" "${mode_words[@]}" --log "$path" >"$work/out" 2>"$work/err" || rc=$?
    err=$(cat "$work/err")
    said=$err
    [ "$mode" = --console ] || said=$(grep -F "cannot write the log" <<<"$err" || true)
    verdict "$mode --log $path: exit 1" \
        "exit $rc, stdout '$(cat "$work/out")', stderr '$err'" \
        test "$rc" -eq 1 -a ! -s "$work/out" -a \
        "$said" = "usbtr16-pollix: cannot write the log '$path': $message"
done <<CASES
--console|/dev/full|No space left on device
--console|$unwritable/bench.csv|Permission denied
-platform offscreen|/dev/full|No space left on device
-platform offscreen|$unwritable/bench.csv|Permission denied
CASES
rc=0
"${nodisplay[@]}" BXUSB_SIMULATION="$board" timeout 20 "$bin/pollix" --console >/dev/full \
    2>"$work/err" || rc=$?
err=$(cat "$work/err")
verdict "--console > /dev/full: exit 1" "exit $rc, stderr '$err'" \
    test "$rc" -eq 1 -a "$err" = "usbtr16-pollix: write error: No space left on device"

# --- The window keeps the log too, at the chosen interval (offscreen: no display needed).
echo "the window with --log"
windowlog=$work/window.csv
set_board "inputs = 3"
env -u DISPLAY -u WAYLAND_DISPLAY BXUSB_SIMULATION="$board" QT_QPA_PLATFORM=offscreen \
    "$bin/pollix" --log "$windowlog" --interval 10 >"$work/window.out" 2>"$work/window.err" &
app=$!
if wait_lines "$windowlog" 2; then
    set_board "inputs = 0" "status = 5"
    if wait_lines "$windowlog" 3; then
        mapfile -t csv_lines < <(strip_times "$windowlog")
        verdict "the window's log" $'\n'"$(cat "$windowlog")" \
            test "${csv_lines[*]}" = "time,inputs,hex,status 0000000000000011,0x0003,0 ,,5"
    else
        fail "the window logged no change: $(cat "$windowlog")"
    fi
else
    fail "the window logged nothing: $(cat "$work/window.err")"
fi
kill "$app"
wait "$app" || true
app=""

# --- In German: the words from the catalogue (a text it lacks fails the case); what scripts read,
# the digits, the times and the CSV log, as in English.
echo "in German"
german=("${nodisplay[@]}" LANGUAGE=de LANG=de_DE.UTF-8)
# translated <source>: the German catalogue's text for pollix, or a marker that matches nothing.
translated() {
    python3 "$here/../commandline/catalogue_text.py" "$translations/usbtr16_de.ts" Pollix "$1" ||
        echo "<no translation of '$1'>"
}
reading_de="$(translated "input 15 on left")"$'\n'"1000000000000001"
error_de=$(translated "Error %1 from DIO_ReadAll.")
set_board "inputs = 0x8001"
run_de() {
    rc=0
    timeout 20 "${german[@]}" BXUSB_SIMULATION="$board" "$bin/pollix" "$@" >"$work/out" \
        2>"$work/err" || rc=$?
    out=$(cat "$work/out") err=$(cat "$work/err")
}
run_de --once
verdict "--once in German" "exit $rc, stdout '$out', stderr '$err'" \
    test "$rc" -eq 0 -a "$out" = "$reading_de" -a -z "$err"
set_board "inputs = 0" "status = 7"
run_de --once
verdict "--once in German, a library error" "exit $rc, stdout '$out', stderr '$err'" \
    test "$rc" -eq 1 -a "$out" = "${error_de//%1/7}" -a -z "$err"
# Faults: the first line of standard error as the catalogue words it, %2 being what the system
# says.
while IFS='|' read -r arguments source value; do
    words=()
    eval "words=($arguments)"
    run_de "${words[@]}"
    message=$(translated "$source")
    message=${message//%1/$value}
    if [ "$rc" -ne 0 ] && [ -z "$out" ] &&
        [[ ${err%%$'\n'*} == "usbtr16-pollix: "${message//%2/*} ]]; then
        pass "$arguments in German"
    else
        fail "$arguments in German: exit $rc, stdout '$out', stderr '$err'"
    fi
done <<'CASES'
--console --log ''|--log needs a file name.|
--once --console|--once and --console exclude each other.|
--console --log /dev/full|cannot write the log '%1': %2|/dev/full
CASES
# The window without a display: the catalogue's sentence, though Qt refuses while the application
# object is still being made.
run_de
no_display_de=$(translated "no display to show the window on: use --console or --once to run without a window.")
verdict "the window without a display, in German" "exit $rc, stderr '$err'" \
    eval '[ "$rc" -eq 1 ] && [[ $err == *"usbtr16-pollix: $no_display_de"* ]]'
rc=0
"${german[@]}" BXUSB_SIMULATION="$board" timeout 20 "$bin/pollix" --once >/dev/full \
    2>"$work/err" || rc=$?
err=$(cat "$work/err")
write_de=$(translated "write error: %1")
verdict "--once > /dev/full in German" "exit $rc, stderr '$err'" \
    eval '[ "$rc" -eq 1 ] && [[ $err == "usbtr16-pollix: "${write_de//%1/*} ]]'
# The system's words in the catalogue's language too, where the C library has them (Debian's
# libc-l10n); numbers and times stay as in English (the CSV log below).
while IFS='|' read -r code system; do
    rc=0
    "${nodisplay[@]}" LANGUAGE="$code" LANG="$code.UTF-8" BXUSB_SIMULATION="$board" timeout 20 \
        "$bin/pollix" --once >/dev/full 2>"$work/err" || rc=$?
    err=$(cat "$work/err")
    write=$(python3 "$here/../commandline/catalogue_text.py" "$translations/usbtr16_$code.ts" \
        Pollix "write error: %1")
    verdict "--once > /dev/full in $code: the system's words in $code" "exit $rc, stderr '$err'" \
        test "$rc" -eq 1 -a "$err" = "usbtr16-pollix: ${write//%1/$system}"
done <<'CASES'
de|Auf dem Gerät ist kein Speicherplatz mehr verfügbar
zh_CN|设备上没有空间
CASES
# --console with its log: an error, then a reading.
log_de=$work/german.csv
"${german[@]}" BXUSB_SIMULATION="$board" "$bin/pollix" --console --interval 10 --log "$log_de" \
    >"$work/console_de.txt" 2>"$work/console_de.err" &
app=$!
if wait_lines "$work/console_de.txt" 1 && set_board "inputs = 0x8001" &&
    wait_lines "$work/console_de.txt" 2; then
    stop TERM
    mapfile -t console_lines < <(strip_times "$work/console_de.txt")
    mapfile -t csv_lines < <(strip_times "$log_de")
    verdict "--console in German: the error in German, the digits as they are" \
        "$(cat "$work/console_de.txt")" \
        test "${#console_lines[@]}" -eq 2 -a "${console_lines[0]}" = "${error_de//%1/7}" -a \
        "${console_lines[1]}" = "1000000000000001"
    verdict "--log in German: the CSV as in English" "$(cat "$log_de")" \
        test "${csv_lines[*]}" = "time,inputs,hex,status ,,7 1000000000000001,0x8001,0"
else
    fail "--console in German printed too little: $(cat "$work/console_de.txt" "$work/console_de.err")"
fi

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
echo "pollix without a window: passed"
