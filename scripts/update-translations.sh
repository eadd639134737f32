#!/usr/bin/env bash
# Brings the catalogues (translations/*.ts) up to date with the texts in the sources, through the
# build's target: new texts come in unfinished, texts no longer in the sources are marked
# obsolete. Translate the new ones (Qt Linguist, or the .ts file itself), then drop the obsolete
# ones with --no-obsolete. The manual pages' PO files (packaging/man/po) follow the English
# pages the same way. The build folder is build/ (configured) unless BUILD names another.
set -euo pipefail
cd "$(dirname "$0")/.."

target=update_translations
case "${1:-}" in
    "") ;;
    --no-obsolete) target=update_translations_no_obsolete ;;
    *) echo "usage: $0 [--no-obsolete]" >&2; exit 2 ;;
esac
cmake --build "${BUILD:-build}" --target "$target"
