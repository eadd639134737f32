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
