#!/usr/bin/env bash
# Brings the catalogues (translations/*.ts) up to date with the texts in the sources: new texts
# come in unfinished, texts no longer in the sources are marked obsolete. Translate the new ones
# (Qt Linguist, or the .ts file itself), then drop the obsolete ones with --no-obsolete.
# The manual pages' PO files (packaging/man/po/<language>.po, one for each catalogue's language)
# follow the English pages the same way, with po4a: a changed paragraph comes in fuzzy, a new one
# untranslated.
# With --check FOLDER, writes the updated catalogues to FOLDER, and the PO files to FOLDER/man/po,
# and leaves the repository alone.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
options=(-locations none -silent)
out=translations
while [ $# -gt 0 ]; do
    case "$1" in
        --no-obsolete) options+=(-no-obsolete) ;;
        --check) out="$2"; shift ;;
        *) echo "usage: $0 [--no-obsolete] [--check FOLDER]" >&2; exit 2 ;;
    esac
    shift
done

catalogues=()
for ts in translations/*.ts; do
    [ "$out" = translations ] || cp "$ts" "$out/"
    catalogues+=("$out/$(basename "$ts")")
done
"$lupdate" "${options[@]}" -I . platform setupctrls settings pollix translations -ts "${catalogues[@]}"

languages=()
for ts in translations/*.ts; do
    ts=${ts##*/usbtr16_}
    languages+=("${ts%.ts}")
done
man=packaging/man
if [ "$out" != translations ]; then
    man=$out/man
    mkdir -p "$man"
    cp -r packaging/man/po "$man/"
fi
template=$(mktemp -d)
trap 'rm -rf "$template"' EXIT
po4a --no-translations --quiet --variable "languages=${languages[*]}" \
    --variable "template=$template/usbtr16-man.pot" --srcdir packaging/man --destdir "$man" \
    packaging/man/po4a.cfg
if [[ " ${options[*]} " == *" -no-obsolete "* ]]; then
    for po in "$man"/po/*.po; do msgattrib --no-obsolete --output-file="$po" "$po"; done
fi
