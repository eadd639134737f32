# Shell helpers for the side-by-side benchmarks. Source this file; it defines functions only.

# The median of the numbers on standard input, one a line.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# a / b to three places.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

# The median of the ratios a_i / b_i of two equally long columns of numbers, one a line in each
# argument. Each pair was started back to back, so a machine that speeds up or slows down during
# the run moves both of a pair alike; the ratio of the medians does not pair them.
paired_ratio() {
    paste <(printf '%s\n' "$1") <(printf '%s\n' "$2") | awk '{ print $1 / $2 }' | median |
        awk '{ printf "%.3f", $1 }'
}

# The median of column <c> of the lines given as arguments.
column() { printf '%s\n' "${@:2}" | awk -v c="$1" '{ print $c }' | median; }

# Reports the starts of settings and of the bare window, each a line "<ms to the photograph>
# <peak kB then> <peak kB 1 s later>", given as the names of two arrays, under a label ("scale
# 2", "Wayland scale 2"): their medians, ratios and the median of the pairs' ratios.
report_startups() {
    local label=$1 where=$2
    local -n settings_runs=$3 bare_runs=$4
    local st bt sm bm sl bl paired
    st=$(column 1 "${settings_runs[@]}") bt=$(column 1 "${bare_runs[@]}")
    sm=$(column 2 "${settings_runs[@]}") bm=$(column 2 "${bare_runs[@]}")
    sl=$(column 3 "${settings_runs[@]}") bl=$(column 3 "${bare_runs[@]}")
    paired=$(paired_ratio "$(printf '%s\n' "${settings_runs[@]}" | awk '{ print $1 }')" \
        "$(printf '%s\n' "${bare_runs[@]}" | awk '{ print $1 }')")
    echo "$label (median of ${#settings_runs[@]}): photograph on the $where: settings $st ms, bare window $bt ms, ratio $(ratio "$st" "$bt"), median of paired ratios $paired"
    echo "$label (median of ${#settings_runs[@]}): peak memory then: settings $sm kB, bare window $bm kB, ratio $(ratio "$sm" "$bm"); 1 s later: settings $sl kB, bare window $bl kB, ratio $(ratio "$sl" "$bl")"
}
