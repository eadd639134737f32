#!/usr/bin/env bash
# Runs settings and pollix of the build's bin/ with command lines and checks exit status and
# output. Everything but the Qt options' cases runs with no display at all and no platform
# chosen: a program that created its application object there would be refused (the first cases
# show that), so an answer with the expected status proves that no window was opened.
# The answers are in English unless a case chooses a language: then in the catalogue's words, or
# byte for byte the English ones (kept beside this script as PROGRAM.help) when the language has
# no catalogue.
# Arguments: the folder of the programs, the version they must report, the catalogues' folder.
set -euo pipefail
bin=$1 version=$2 translations=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The user's language as Qt reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): English unless a case
# sets another.
english=(LANGUAGE= LC_ALL= LC_MESSAGES= LANG=C.UTF-8)
language=("${english[@]}")
# What a case adds to the environment.
session=()
# run <program> <args...>: sets rc, out, err.
run() {
    local program=$1
    shift
    rc=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${language[@]}" "${session[@]}" timeout "${limit:-20}" \
        "$bin/$program" "$@" >"$work/out" 2>"$work/err" || rc=$?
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
        eval '[ "$rc" -eq 1 ] && contains "$err" "$command: no display to show the window on"'
    # A Wayland session whose compositor is gone, with no X server to fall back on.
    session=(XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work" WAYLAND_DISPLAY=gone)
    run "$program"
    session=()
    check "$program in a Wayland session whose compositor is gone is refused" \
        eval '[ "$rc" -eq 1 ] && contains "$err" "$command: no display to show the window on"'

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
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${language[@]}" "${session[@]}" timeout 20 \
            "$bin/$program" "$option" >/dev/full 2>"$work/err" || rc=$?
        out="" err=$(cat "$work/err")
        check "$program $option > /dev/full" eval '[ "$rc" -eq 1 ] &&
            contains "$err" "$command: write error: No space left on device"'
    done

    # An answer whose reader has gone already: a quiet end, not 0, not by SIGPIPE.
    rc=0
    python3 - env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${language[@]}" \
        "$bin/$program" --help >"$work/out" 2>&1 <<'EOF' || rc=$?
import os, subprocess, sys
read, write = os.pipe()
os.close(read)
done = subprocess.run(sys.argv[1:], stdout=write, stderr=subprocess.PIPE)
print(done.returncode, done.stderr.decode(errors="replace"))
sys.exit(0 if done.returncode > 0 and not done.stderr else 1)
EOF
    out=$(cat "$work/out") err=""
    check "$program --help into a closed pipe" test "$rc" -eq 0

    # Wrong command lines: exit 2, a message on stderr naming the fault and the way to help.
    while IFS='|' read -r arguments message; do
        read -r -a words <<<"$arguments"
        run "$program" "${words[@]}"
        check "$program $arguments" eval '[ "$rc" -eq 2 ] && [ -z "$out" ] &&
            contains "$err" "$command: $message" && contains "$err" "Try '\''$command --help'\''"'
    done <<'CASES'
--bogus|Unknown option '--bogus'.
-x|Unknown option '-x'.
--help --bogus|Unknown option '--bogus'.
--bogus=1|Unknown option '--bogus'.
--bogus --other|Unknown options: --bogus, --other.
--help=x|Unexpected value after '--help'.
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

# --- The user's languages choosing no catalogue: the English answers, byte for byte. A language
# without a catalogue, English of any territory, Traditional Chinese; C or POSIX before German in
# LANGUAGE; the C locale, set or taken for lack of any, which reads no LANGUAGE.
for program in settings pollix; do
    command=usbtr16-$program
    for setting in "LANG=C" "LANGUAGE=it LANG=it_IT.UTF-8" "LANGUAGE=en:de LANG=de_DE.UTF-8" \
        "LANGUAGE=en_GB:de LANG=de_DE.UTF-8" "LC_ALL=en_GB.UTF-8 LANG=de_DE.UTF-8" \
        "LANG=zh_TW.UTF-8" "LANGUAGE=C:de LANG=de_DE.UTF-8" "LANGUAGE=POSIX:de LANG=de_DE.UTF-8" \
        "LANGUAGE=de LC_ALL=C LANG=de_DE.UTF-8" "LANGUAGE=de"; do
        read -r -a language <<<"LANGUAGE= LC_ALL= LC_MESSAGES= LANG= $setting"
        run "$program" --help
        check "$program --help with $setting: the English text" \
            eval '[ "$rc" -eq 0 ] && cmp -s "$work/out" "$here/$command.help"'
        run "$program" --bogus
        check "$program --bogus with $setting: the English text" eval '[ "$rc" -eq 2 ] &&
            [ "$err" = "$command: Unknown option '\''--bogus'\''."$'\''\n'\''"Try '\''$command --help'\'' for more information." ]'
    done
done

# --- Languages with a catalogue: --help and the faults of the command line in the catalogue's
# words (a text it lacks fails the case), whole lines still ending the help.
# translated <language> <context> <source>: the catalogue's text, or a marker that matches nothing.
translated() {
    python3 "$here/catalogue_text.py" "$translations/usbtr16_$1.ts" "$2" "$3" ||
        echo "<no translation of '$3'>"
}
# The words of a text, one space between each: a description may be wrapped anywhere.
words() { printf '%s' "$1" | tr '\n' ' ' | tr -s ' '; }
# The columns of the widest line of a file on a terminal (a wide character takes two).
widest() {
    python3 -c 'import sys, unicodedata
print(max(sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line.rstrip("\n"))
          for line in open(sys.argv[1], encoding="utf-8")))' "$1"
}
# The catalogue each setting chooses: by the locale alone, a regional variant of the language;
# by LANGUAGE, past a language without a catalogue. "all" runs every case, "help" --help only.
while read -r code cases setting <&3; do
    read -r -a language <<<"LANGUAGE= LC_ALL= LC_MESSAGES= LANG= $setting"
    show=$(translated "$code" TCommandLine "Show this help and exit.")
    heading=$(translated "$code" TCommandLine "Options:")
    try=$(translated "$code" TCommandLine "Try '%1 --help' for more information.")
    write=$(translated "$code" TCommandLine "write error: %1")
    separator=$(translated "$code" TCommandLine ", ")
    for program in settings pollix; do
        command=usbtr16-$program
        run "$program" --help
        # Every line within 79 columns, the description too; pollix's value names translated.
        check "$program --help with $setting, in $code" eval '[ "$rc" -eq 0 ] && [ -z "$err" ] &&
            ! cmp -s "$work/out" "$here/$command.help" && contains "$out" "$heading" &&
            contains "$(words "$out")" "$(words "$show")" && [ -z "$(tail -c 1 "$work/out")" ] &&
            [ "$(widest "$work/out")" -le 79 ]'
        if [ "$program" = pollix ]; then
            check "pollix --help with $setting, in $code: the values' names translated" eval '
                contains "$out" "--log <$(translated "$code" Pollix FILE)>" &&
                contains "$out" "--interval <$(translated "$code" Pollix MS)>"'
        fi
        [ "$cases" = all ] || continue
        while IFS='|' read -r arguments source value; do
            read -r -a arguments <<<"$arguments"
            run "$program" "${arguments[@]}"
            message=$(translated "$code" TCommandLine "$source")
            value=${value//\{separator\}/$separator}
            expected="$command: ${message//%1/$value}"$'\n'"${try//%1/$command}"
            check "$program ${arguments[*]} with $setting, in $code" eval '[ "$rc" -eq 2 ] && [ "$err" = "$expected" ]'
        done <<'CASES'
--bogus|Unknown option '%1'.|--bogus
--bogus --other|Unknown options: %1.|--bogus{separator}--other
-platform|Missing value after '%1'.|-platform
--help=x|Unexpected value after '%1'.|--help
extra|Unexpected argument '%1'.|extra
CASES
        rc=0
        env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${language[@]}" "${session[@]}" timeout 20 \
            "$bin/$program" --version >/dev/full 2>"$work/err" || rc=$?
        out="" err=$(cat "$work/err")
        check "$program --version > /dev/full with $setting, in $code" \
            eval '[ "$rc" -eq 1 ] && [[ $err == "$command: "${write//%1/*} ]]'
    done
done 3<<'SETTINGS'
de all LANGUAGE=de LANG=de_DE.UTF-8
zh_CN all LANGUAGE=zh_CN LANG=zh_CN.UTF-8
fr all LANGUAGE=fr LANG=fr_FR.UTF-8
es all LANGUAGE=es LANG=es_ES.UTF-8
ja all LANGUAGE=ja LANG=ja_JP.UTF-8
fr help LANG=fr_CA.UTF-8
de help LANG=de_AT.UTF-8
zh_CN help LANG=zh_SG.UTF-8
de help LANGUAGE=nl:de LANG=nl_NL.UTF-8
zh_CN help LANGUAGE=zh_TW:zh_CN LANG=zh_TW.UTF-8
SETTINGS

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
