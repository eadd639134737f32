#!/usr/bin/env bash
# Pollix's log under the faults a log running for a week meets, one row a fault: the real program
# of the build's bin/, reading the stand-in library's simulated board, without a display (the
# window on the offscreen platform). Every row checks that the log holds whole lines only, under
# the right header, and the exit status: 0 after a stop however many stop signals came, 1 after a
# failure. Nothing asserts on time: each wait is for a line or an end, with a deadline that only
# fails the row.
# Arguments: the folder of the programs; optionally a pattern of the rows to run (row_fifo).
set -euo pipefail
bin=$(cd "$1" && pwd)
only=${2:-}
work=$(mktemp -d)
chmod 755 "$work"
apps=() holders=() mounted=""
cleanup() {
    local pid
    for pid in "${apps[@]}" "${holders[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
    if [ -n "$mounted" ]; then umount "$mounted" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
failures=0 skipped=0
board=$work/board.txt
header="time,inputs,hex,status"
time_re='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}[+-][0-9]{2}:[0-9]{2}(:[0-9]{2})?'
line_re="^${time_re},([01]{16},0x[0-9A-F]{4},0|,,[0-9]+)\$"

# The environment of every run: no display, English, the simulated board.
base=(env --default-signal=INT -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8 BXUSB_SIMULATION="$board")
window=("${base[@]}" QT_QPA_PLATFORM=offscreen)

# Each change of the board gives a new reading.
changes=0
change_board() {
    changes=$((changes + 1))
    printf 'inputs = %d\n' "$changes" >"$board.new"
    mv "$board.new" "$board"
}
change_board

# start <output file> <environment...> :: <arguments...>: runs pollix in the background; its pid
# in $pid, standard error in $work/err. The output file may be a FIFO.
start() {
    local out=$1 environment=()
    shift
    while [ "$1" != "::" ]; do
        environment+=("$1")
        shift
    done
    shift
    "${environment[@]}" "$bin/pollix" "$@" >"$out" 2>"$work/err" &
    pid=$!
    apps+=("$pid")
}
# finish: waits for pollix to end (killed after a deadline: a hang); its status in $rc.
finish() {
    local _
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "      pollix did not end"
    fi
    rc=0
    wait "$pid" || rc=$?
}
# wait_for <command...>: until the command succeeds, with a deadline.
wait_for() {
    local _
    for _ in $(seq 300); do "$@" && return 0; sleep 0.05; done
    echo "      waited in vain for: $*"
    return 1
}
lines_at_least() { [ -f "$1" ] && [ "$(wc -l <"$1")" -ge "$2" ]; }
# whole_log <file> <lines>: the header, then that many CSV lines, each whole, and nothing else.
whole_log() {
    local file=$1 count=$2
    if [ "$(head -n 1 "$file")" != "$header" ] || [ -n "$(tail -c 1 "$file")" ] ||
        [ "$(tail -n +2 "$file" | grep -cvE "$line_re")" -ne 0 ] ||
        [ "$(($(wc -l <"$file") - 1))" -ne "$count" ]; then
        echo "      not the header and $count whole lines; its first line and its last ones:"
        { head -n 1 "$file" && echo ... && tail -n 3 "$file"; } | sed 's/^/      | /'
        [ -z "$(tail -c 1 "$file")" ] || echo "      (no line break at the end)"
        return 1
    fi
}
said() {
    grep -qF -- "$1" "$work/err" || {
        echo "      standard error lacks '$1': $(cat "$work/err")"
        return 1
    }
}
status_is() {
    [ "$rc" -eq "$1" ] || {
        echo "      exit $rc, not $1; standard error: $(cat "$work/err")"
        return 1
    }
}
# a log of the header and CSV lines up to about the size given, for a limit that the next lines
# reach.
filled_log() {
    local file=$1 size=$2
    printf '%s\n' "$header" >"$file"
    while [ "$(stat -c %s "$file")" -lt $((size - 56)) ]; do
        printf '2025-01-01T00:00:00.000+00:00,0000000000000000,0x0000,0\n' >>"$file"
    done
}

# --- The rows.

# A line that does not fit on the disk is taken back: the log keeps whole lines; exit 1.
row_disk_full() {
    [ "$(id -u)" -eq 0 ] || { skip_reason="not root: cannot mount a tmpfs"; return 2; }
    mkdir -p "$work/small"
    mount -t tmpfs -o size=8k tmpfs "$work/small" 2>"$work/mount.err" ||
        { skip_reason="mount refused: $(cat "$work/mount.err")"; return 2; }
    mounted=$work/small
    local log=$work/small/log.csv
    filled_log "$log" 8100
    local before
    before=$(wc -l <"$log")
    start /dev/null "${base[@]}" :: --console --interval 10 --log "$log"
    while kill -0 "$pid" 2>/dev/null && [ "$changes" -lt 500 ]; do change_board; sleep 0.02; done
    finish
    status_is 1 && said "cannot write the log '$log': No space left on device" &&
        whole_log "$log" "$(($(wc -l <"$log") - 1))" && [ "$(wc -l <"$log")" -gt "$before" ]
    local verdict=$?
    umount "$mounted" && mounted=""
    return $verdict
}

# The file size limit: SIGXFSZ ignored, "File too large", the line taken back; exit 1.
row_file_size_limit() {
    local log=$work/limit.csv
    filled_log "$log" 940 # one line fits under 1024 bytes, the second does not
    local before
    before=$(wc -l <"$log")
    (
        ulimit -f 1
        exec "${base[@]}" "$bin/pollix" --console --interval 10 --log "$log"
    ) >/dev/null 2>"$work/err" &
    pid=$!
    apps+=("$pid")
    while kill -0 "$pid" 2>/dev/null && [ "$changes" -lt 500 ]; do change_board; sleep 0.02; done
    finish
    status_is 1 && said "cannot write the log '$log': File too large" &&
        whole_log "$log" "$before" && [ "$(wc -l <"$log")" -eq $((before + 1)) ]
}

# The window: a line failing in the middle of the run is said, the window goes on, and the stop
# that ends it gives exit 1.
row_window_log_fails_mid_run() {
    local log=$work/window.csv
    filled_log "$log" 940
    local before
    before=$(wc -l <"$log")
    (
        ulimit -f 1
        exec "${window[@]}" "$bin/pollix" --interval 10 --log "$log"
    ) >/dev/null 2>"$work/err" &
    pid=$!
    apps+=("$pid")
    wait_for lines_at_least "$log" $((before + 1)) || return 1
    while ! grep -q "File too large" "$work/err" && [ "$changes" -lt 500 ]; do
        change_board
        sleep 0.02
    done
    kill -TERM "$pid"
    finish
    status_is 1 && said "cannot write the log '$log': File too large" && whole_log "$log" "$before"
}

# Standard output and error closed: the log never takes their place.
row_closed_descriptors() {
    local log=$work/closed.csv
    "${base[@]}" "$bin/pollix" --console --interval 10 --log "$log" <&- >&- 2>&- &
    pid=$!
    apps+=("$pid")
    wait_for lines_at_least "$log" 2 || return 1
    change_board
    wait_for lines_at_least "$log" 3 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log" 2 || return 1
    # Standard error closed, standard output full: the message goes nowhere, never into the log.
    log=$work/closed2.csv
    "${base[@]}" "$bin/pollix" --console --interval 10 --log "$log" >/dev/full 2>&- &
    pid=$!
    apps+=("$pid")
    finish
    status_is 1 && whole_log "$log" 1
}

# A FIFO without a reader is refused at once; with one, it gets the header and the lines.
row_fifo() {
    local fifo=$work/log.fifo
    mkfifo "$fifo"
    start "$work/out" "${base[@]}" :: --console --log "$fifo"
    finish
    status_is 1 && said "cannot write the log '$fifo': no program is reading this FIFO" || return 1
    # The reader opens the FIFO before pollix starts.
    exec {reader}<>"$fifo"
    cat <&$reader >"$work/fifo.txt" &
    local cat=$!
    holders+=("$cat")
    exec {reader}<&-
    start "$work/out" "${base[@]}" :: --console --interval 10 --log "$fifo"
    wait_for lines_at_least "$work/fifo.txt" 2 || return 1
    change_board
    wait_for lines_at_least "$work/fifo.txt" 3 || return 1
    kill -TERM "$pid"
    finish
    kill "$cat"
    wait "$cat" 2>/dev/null || true
    status_is 0 && whole_log "$work/fifo.txt" 2
}

# Rotation by renaming, then SIGHUP (logrotate's postrotate), in --console and in the window:
# the renamed file keeps its lines, the new one gets the header and the lines after. A SIGHUP
# without a rotation goes on in the same file, with no second header.
rotate_by_name() {
    local log=$1
    shift
    start "$work/out" "$@" --interval 10 --log "$log"
    wait_for lines_at_least "$log" 2 || return 1
    kill -HUP "$pid"
    change_board
    wait_for lines_at_least "$log" 3 || return 1
    mv "$log" "$log.1"
    change_board
    wait_for lines_at_least "$log.1" 4 || return 1
    kill -HUP "$pid"
    wait_for test -s "$log" || return 1
    change_board
    wait_for lines_at_least "$log" 2 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log.1" 3 && whole_log "$log" 1
}
row_rotate_console() { rotate_by_name "$work/rot.csv" "${base[@]}" :: --console; }
row_rotate_window() { rotate_by_name "$work/rotw.csv" "${window[@]}" ::; }

# Rotation by copying and truncating: the log found empty gets its header before the next line.
row_copytruncate() {
    local log=$work/copy.csv
    start "$work/out" "${base[@]}" :: --console --interval 10 --log "$log"
    wait_for lines_at_least "$log" 2 || return 1
    cp "$log" "$log.1"
    truncate -s 0 "$log"
    change_board
    wait_for lines_at_least "$log" 2 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log" 1
}

# SIGINT and SIGTERM while standard output blocks (a reader that never reads), once and twice:
# pollix ends, exit 0, with the change it could not print in the log. The same with a log that is
# a FIFO whose reader never reads.
stop_while_blocked() {
    local target=$1
    shift
    local fifo=$work/blocked.fifo log=$work/blocked.csv
    rm -f "$fifo" "$log"
    mkfifo "$fifo"
    exec {reader}<>"$fifo"
    python3 -c '
import os, sys
fd = os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)
try:
    while True:
        os.write(fd, b"x" * 4096)
except BlockingIOError:
    pass' "$fifo"
    if [ "$target" = output ]; then
        start "$fifo" "${base[@]}" :: --console --interval 10 --log "$log"
        wait_for lines_at_least "$log" 2 || { exec {reader}<&-; return 1; }
    else
        # Its header already waits: pollix has the FIFO open for writing (the reader is this
        # shell's, inherited), and prints nothing.
        start "$work/out" "${base[@]}" :: --console --interval 10 --log "$fifo"
        wait_for eval "ls -l /proc/$pid/fd | grep -q '^l-wx.*blocked.fifo'" || { exec {reader}<&-; return 1; }
    fi
    local signal
    for signal in "$@"; do kill -s "$signal" "$pid"; done
    finish
    exec {reader}<&-
    status_is 0 && { [ "$target" != output ] || whole_log "$log" 1; }
}
row_stop_while_output_blocks() {
    stop_while_blocked output INT && stop_while_blocked output TERM &&
        stop_while_blocked output INT TERM && stop_while_blocked output INT INT INT
}
row_stop_while_log_blocks() { stop_while_blocked log TERM && stop_while_blocked log INT TERM; }

# Two starts on one new file: one header. The test holds the file's lock as a first pollix
# would while it writes the header; the second must wait for it, and then write no header.
row_two_starts_one_new_file() {
    local log=$work/shared.csv
    : >"$log"
    exec {lock}<"$log"
    flock "$lock"
    start "$work/out" "${base[@]}" :: --console --interval 10 --log "$log"
    local inode
    inode=$(stat -c %i "$log")
    wait_for eval "grep -q -- '-> FLOCK .*:$inode ' /proc/locks || [ -s '$log' ]"
    printf '%s\n' "$header" >>"$log"
    flock -u "$lock"
    exec {lock}<&-
    wait_for lines_at_least "$log" 2 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log" 1 || return 1
    # And five started at once on another new file.
    log=$work/five.csv
    local pids=() i
    for i in 1 2 3 4 5; do
        start "$work/out$i" "${base[@]}" :: --console --interval 10 --log "$log"
        pids+=("$pid")
    done
    wait_for lines_at_least "$log" 6 || return 1
    for pid in "${pids[@]}"; do kill -TERM "$pid"; done
    for pid in "${pids[@]}"; do finish; status_is 0 || return 1; done
    whole_log "$log" 5
}

# The log is written before the console: standard output that cannot be written costs no line.
row_log_before_console() {
    local log=$work/first.csv
    start /dev/full "${base[@]}" :: --console --log "$log"
    finish
    status_is 1 && said "write error: No space left on device" && whole_log "$log" 1
}

# A file that is not our log is never appended to; a last line without its line break is ended
# before the next line.
row_existing_files() {
    local other=$work/other.csv torn=$work/torn.csv
    printf 'name,value\n1,2\n' >"$other"
    start "$work/out" "${base[@]}" :: --console --log "$other"
    finish
    status_is 1 && said "cannot write the log '$other': the file is not a log of this program" &&
        [ "$(cat "$other")" = $'name,value\n1,2' ] || return 1
    printf '%s\n2025-01-01T00:00:00.000+00:00,0000000000000000,0x0000,0' "$header" >"$torn"
    start "$work/out" "${base[@]}" :: --console --log "$torn"
    wait_for lines_at_least "$torn" 3 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$torn" 2
}

# A name that is not UTF-8 names the file written, byte for byte.
row_name_not_utf8() {
    local log=$work/$'old\xe9.csv'
    start "$work/out" "${base[@]}" :: --console --log "$log"
    wait_for lines_at_least "$log" 2 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log" 1 && [ "$(find "$work" -maxdepth 1 -name 'old*' | wc -l)" -eq 1 ]
}

# The window without a display: our sentence, exit 1, and no log made.
row_no_display() {
    local log=$work/nodisplay.csv
    start "$work/out" "${base[@]}" :: --log "$log"
    finish
    status_is 1 && said "no display to show the window on: use --console or --once" &&
        ! grep -q "Reinstalling" "$work/err" && [ ! -e "$log" ]
}

# An offset from UTC with seconds is printed with them.
row_offset_seconds() {
    local log=$work/tz.csv
    start "$work/out" "${base[@]}" TZ='<+0530>-5:30:30' :: --console --log "$log"
    wait_for lines_at_least "$log" 2 || return 1
    kill -TERM "$pid"
    finish
    status_is 0 && whole_log "$log" 1 && grep -qE '^[^ ]*\+05:30:30 ' "$work/out" || {
        echo "      $(cat "$work/out")"
        return 1
    }
}

# The command line: an option after --log is not a file name; an unknown option is named as
# typed; --help into a pipe already closed ends quietly with a status that is not 0.
row_command_line() {
    start "$work/out" "${base[@]}" :: --log --console
    finish
    status_is 2 && said "--log needs a file name, not the option '--console'" &&
        [ ! -e "$work/--console" ] || return 1
    start "$work/out" "${base[@]}" :: --console --bogus
    finish
    status_is 2 && said "Unknown option '--bogus'." || return 1
    python3 - "${base[@]}" "$bin/pollix" --help <<'EOF'
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
done = subprocess.run(sys.argv[1:], stdout=write, stderr=subprocess.PIPE)
if done.returncode <= 0 or done.stderr:
    print(f"      --help into a closed pipe: exit {done.returncode}, stderr {done.stderr!r}")
    sys.exit(1)
EOF
}

while IFS='|' read -r row what; do
    [[ -z $only || $row =~ $only ]] || continue
    skip_reason=""
    verdict=0
    "$row" || verdict=$?
    case $verdict in
    0) echo "ok    $what" ;;
    2)
        echo "skip  $what: $skip_reason"
        skipped=$((skipped + 1))
        ;;
    *)
        echo "FAIL  $what"
        failures=$((failures + 1))
        ;;
    esac
done <<'ROWS'
row_disk_full|disk full on a small tmpfs: the line taken back, exit 1
row_file_size_limit|the file size limit: File too large, the line taken back, exit 1
row_window_log_fails_mid_run|the window's log failing mid-run: exit 1 after the stop
row_closed_descriptors|standard descriptors closed: the log never takes one
row_fifo|a FIFO without a reader refused, with one written
row_rotate_console|rotation by renaming and SIGHUP, --console
row_rotate_window|rotation by renaming and SIGHUP, the window
row_copytruncate|rotation by copying and truncating: the header again
row_stop_while_output_blocks|stop signals while standard output blocks: exit 0, the log whole
row_stop_while_log_blocks|stop signals while a FIFO log blocks: exit 0
row_two_starts_one_new_file|two and five starts on one new file: one header
row_log_before_console|the log written before the console
row_existing_files|another program's file refused; a last line without its break ended
row_name_not_utf8|a file name that is not UTF-8, byte for byte
row_no_display|the window without a display: our sentence, exit 1, no file
row_offset_seconds|an offset from UTC with seconds
row_command_line|--log --console refused, --bogus named as typed, --help into a closed pipe
ROWS

[ "$failures" -eq 0 ] || { echo "$failures row(s) failed"; exit 1; }
echo "pollix's log: passed ($skipped skipped)"
