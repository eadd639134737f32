# The opening shared by the scripts that run the programs in a real X server, the end-to-end
# tests and the benchmarks: strict mode, the X session helpers (xsession.sh), `here` (the folder
# of the script that sources this), `root` (the repository's root) and `fail`, which ends the run
# at the first failed check (a script that goes on after one defines its own). Source it first,
# by its path from the script's folder:
#   source "$(dirname "$0")/preamble.sh"
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/tests/e2e/xsession.sh"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
