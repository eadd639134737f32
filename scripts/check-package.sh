#!/usr/bin/env bash
# Builds the Debian package in a Release build of its own (build-package/ or the folder given:
# no tests, no benchmarks, Debian's hardening flags) and checks it: the desktop entries, the
# AppStream metainfo and the manual pages with their validators, the menu entries' and
# AppStream's names and summaries and the manual pages (where man finds them) in every language
# the programs have a catalogue for, the recommended CJK font, lintian with no error or warning
# beyond the package's own overrides, and
# the package itself unpacked into a temporary root: both programs start from there under Xvfb
# with openbox and paint their windows, in English and in each of those languages, so a missing
# file, a catalogue left out or a wrong RUNPATH fails the run. Prints the package's file list.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build-package}
case $dir in /*) ;; *) dir=$here/$dir ;; esac
cd "$here"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== package: $*"; }

# Debian's usual compiler and linker flags for packages, without debugging information (the
# package is stripped anyway).
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g \
    DEB_CXXFLAGS_MAINT_STRIP=-g dpkg-buildflags --export=sh)"
step "build in $dir"
bash scripts/build.sh "$(realpath --relative-to="$here" "$dir")" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DBXO_TESTS=OFF -DBXO_BENCHMARKS=OFF \
    "-DCMAKE_C_FLAGS=$CFLAGS $CPPFLAGS" "-DCMAKE_CXX_FLAGS=$CXXFLAGS $CPPFLAGS" \
    "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" "-DCMAKE_SHARED_LINKER_FLAGS=$LDFLAGS"
rm -f "$dir"/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${#debs[@]} packages"
deb=${debs[0]}
step "$deb"
dpkg-deb -c "$deb"

root=$(mktemp -d)
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    [ -n "${XSESSION_XVFB:-}" ] && stop_x_session
    rm -rf "$root"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)

step "desktop-file-validate"
desktop-file-validate "$root"/usr/share/applications/*.desktop
step "appstreamcli validate --no-net"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
# The languages of the catalogues (translations/usbtr16_<language>.ts).
languages=()
for ts in translations/usbtr16_*.ts; do
    ts=${ts##*/usbtr16_}
    languages+=("${ts%.ts}")
done
[ ${#languages[@]} -gt 0 ] || fail "no catalogue in translations/"
step "menu entries and AppStream in ${languages[*]}"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
for language in "${languages[@]}"; do
    for entry in "$root"/usr/share/applications/*.desktop; do
        for key in Name GenericName Comment; do
            grep -q "^$key\[$language\]=." "$entry" || fail "$(basename "$entry") has no $key[$language]"
        done
    done
    for element in name summary; do
        grep -q "<$element xml:lang=\"$language\">[^<]" "${metainfo[@]}" ||
            fail "$(basename "${metainfo[0]}") has no <$element xml:lang=\"$language\">"
    done
done
echo "Name, GenericName, Comment; name, summary: ${languages[*]}"

step "recommended font with CJK characters and the Wayland platform"
recommends=$(dpkg-deb -f "$deb" Recommends)
for wanted in fonts-noto-cjk qt6-wayland; do
    [[ $recommends == *"$wanted"* ]] || fail "Recommends '$recommends' names no $wanted"
done
echo "Recommends: $recommends"

step "manual pages (man --warnings, lexgrog, man -L) in English and ${languages[*]}"
# man's warnings for a page. groff cannot break or justify lines of Chinese or Japanese, which
# have no spaces, without the language's macros, which man loads only in a locale of that
# language; those two warnings are left out there, as lintian leaves them out.
page_warnings() {
    local page=$1 language=$2
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null |
        if [[ $language == ja* || $language == zh* ]]; then
            grep -v -E "warning \[.*\]: (can't break|cannot adjust) line" || true
        else
            cat
        fi
}
manpath=$root/usr/share/man
pages=()
for page in "$manpath"/man1/*.1.gz; do
    page=${page##*/}
    pages+=("${page%.1.gz}")
done
[ ${#pages[@]} -gt 0 ] || fail "no manual page in /usr/share/man/man1"
for language in "" "${languages[@]}"; do
    folder=$manpath/${language:+$language/}man1
    for name in "${pages[@]}"; do
        page=$folder/$name.1.gz
        [ -f "$page" ] || fail "no manual page $name in ${language:-English} (${page#"$root"})"
        warnings=$(page_warnings "$page" "$language")
        [ -z "$warnings" ] || fail "${page#"$root"}: $warnings"
        # The NAME section as whatis and apropos read it, whatever the language calls it.
        whatis=$(lexgrog "$page") || fail "${page#"$root"}: lexgrog finds no NAME section"
        [[ $whatis == *"\"$name - "* ]] || fail "${page#"$root"}: lexgrog reads $whatis"
        # man itself chooses the page for the language.
        found=$(MANPATH=$manpath man -L "${language:-C}" -w "$name") || fail "man -w $name"
        [ "$found" = "$page" ] || fail "man -L ${language:-C} $name finds $found, not $page"
        echo "${page#"$root"}: no warnings, ${whatis#*: }"
    done
done
step "lintian"
rc=0
report=$(lintian --fail-on error,warning "$deb" 2>&1) || rc=$?
grep -v '^running with root privileges' <<<"$report" || true
[ "$rc" -eq 0 ] || fail "lintian reports an error or a warning"

# Every menu entry's icon is there, as the drawing and as the sizes that menus look up.
for entry in "$root"/usr/share/applications/*.desktop; do
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for file in scalable/apps/$icon.svg 16x16/apps/$icon.png 48x48/apps/$icon.png; do
        [ -s "$root/usr/share/icons/hicolor/$file" ] || fail "$(basename "$entry"): no icon $file"
    done
done

step "no test hook in the programs"
for program in "$root"/usr/bin/*; do
    ! grep -q BXO_GEOMETRY_DUMP "$program" || fail "$(basename "$program") holds the geometry dump"
done

step "RUNPATH of every ELF file"
bash "$here/scripts/check-runpath.sh" "$root"

step "the unpacked programs"
source "$here/tests/e2e/xsession.sh"
# xdotool reads window titles in LC_CTYPE's character set: UTF-8, for titles in any language.
export LC_CTYPE=C.UTF-8
artifacts=$dir/artifacts
mkdir -p "$artifacts"
start_x_session
# The language is chosen by LANGUAGE under C.UTF-8, which every system has; the C locale would
# read no LANGUAGE.
locale=(LC_ALL= LC_MESSAGES= LANG=C.UTF-8)
# Runs an unpacked program in a language (C: the source texts) until its window, titled as the
# build's catalogue of that language has the title, is painted; checks that its window class is
# the one its menu entry names, so that desktops put the entry's icon on it.
run_unpacked() {
    local command=$1 source_title=$2 language=$3 title id class expected
    local program=$root/usr/bin/$command
    [ "$("$program" --version)" = "$command $version" ] || fail "$command --version"
    readelf -d "$program" | grep -q 'RUNPATH.*\[\$ORIGIN/\.\./lib/usbtr16\]' ||
        fail "$command: RUNPATH $(readelf -d "$program" | grep -o 'RUNPATH.*')"
    local -A caption
    local shown
    shown=$(env "${locale[@]}" LANGUAGE="$language" python3 "$here/tests/e2e/catalogue_texts.py" caption \
        "$dir/translations" "$source_title")
    eval "$shown"
    title=${caption[$source_title]}
    env -u LD_LIBRARY_PATH "${locale[@]}" LANGUAGE="$language" "$program" &
    app=$!
    id=$(wait_for_window "^$title\$") || fail "$command in $language opened no window '$title'"
    wait_painted "$id"
    kill -0 "$app" 2>/dev/null || fail "$command ended"
    import -window "$id" "$artifacts/$command-$language.png"
    class=$(xprop -id "$id" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
    expected=$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/$command.desktop")
    [ "$class" = "$expected" ] || fail "$command: window class '$class', menu entry '$expected'"
    echo "$command ($language): window '$title' painted, class $class;" \
        "screenshot $artifacts/$command-$language.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
}
# pollix without a board, in a language: the stand-in library answers status 2, and pollix
# says so in the words of that language's catalogue.
check_pollix_once() {
    local language=$1 said expected
    local -A caption
    local shown
    shown=$(env "${locale[@]}" LANGUAGE="$language" python3 "$here/tests/e2e/catalogue_texts.py" caption \
        "$dir/translations" "Error %1 from DIO_ReadAll.")
    eval "$shown"
    expected=${caption[Error %1 from DIO_ReadAll.]/\%1/2}
    said=$(env -u LD_LIBRARY_PATH -u BXUSB_SIMULATION "${locale[@]}" LANGUAGE="$language" \
        "$root/usr/bin/usbtr16-pollix" --once) && fail "usbtr16-pollix --once read a board"
    [ "$said" = "$expected" ] || fail "usbtr16-pollix --once in $language said '$said', not '$expected'"
    echo "usbtr16-pollix --once ($language): $said"
}
for language in C "${languages[@]}"; do
    run_unpacked usbtr16-settings Setup "$language"
    run_unpacked usbtr16-pollix Pollix "$language"
    check_pollix_once "$language"
done
echo "Package checked: $deb"
