#!/usr/bin/env bash
# Checks every ELF file under the folders given: each entry of its RUNPATH or RPATH must be
# $ORIGIN-based or one of the system's library folders. An empty entry (the current folder), a
# relative one or any other absolute folder (a build folder, /tmp, ...) fails the check.
# Prints how many files it checked.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 folder..." >&2; exit 2; }
multiarch=$(gcc -print-multiarch 2>/dev/null || true)
system_folders=(/lib /lib64 /usr/lib /usr/lib64)
[ -n "$multiarch" ] && system_folders+=("/lib/$multiarch" "/usr/lib/$multiarch")

allowed() {
    local entry=$1 folder
    case $entry in
        '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) return 0 ;;
    esac
    for folder in "${system_folders[@]}"; do
        [ "$entry" = "$folder" ] || [ "$entry" = "$folder/" ] && return 0
    done
    return 1
}

checked=0 bad=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    while IFS= read -r path; do
        # Split on ':' keeping empty entries: with one more ':' read keeps a trailing one.
        IFS=: read -r -a entries <<<"$path:"
        for entry in "${entries[@]}"; do
            allowed "$entry" && continue
            echo "FAIL: $file: RUNPATH/RPATH entry '${entry}' in [$path]" >&2
            bad=$((bad + 1))
        done
    done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*: \[\(.*\)\]$/\2/p')
done < <(find "$@" -type f -print0)

[ "$bad" -eq 0 ] || exit 1
echo "RUNPATH and RPATH of $checked ELF files: only \$ORIGIN-based and system folders"
