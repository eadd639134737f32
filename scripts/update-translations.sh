#!/usr/bin/env bash
# Brings the catalogues (translations/*.ts) up to date with the texts in the sources: new texts
# come in unfinished, texts no longer in the sources are marked obsolete. Translate the new ones
# (Qt Linguist, or the .ts file itself), then drop the obsolete ones with --no-obsolete.
# With --check FOLDER, writes the updated catalogues to FOLDER and leaves the repository alone.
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
