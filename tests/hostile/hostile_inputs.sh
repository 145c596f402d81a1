# The makers of hostile inputs, shared by the runners of the hostile set
# (sourced). Each writes to standard output and makes the same bytes every
# time.

source "$(dirname "${BASH_SOURCE[0]}")/../test_lib.sh"

# start_case: the C locale and a scratch folder in $work that is removed at
# the end (made writable first: some cases make parts of it read-only).
start_case() {
  export LC_ALL=C
  work=$(mktemp -d)
  trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
}

# pseudo_random_bytes COUNT: the same COUNT bytes of every value each time.
pseudo_random_bytes() {
  awk -v n="$1" 'BEGIN { x = 12345; for (i = 0; i < n; i++) { x = (x * 1103515245 + 12345) % 2147483648; printf "%c", int(x / 65536) % 256 } }'
}

# nul_bytes SAMPLE: lines broken by NUL bytes, then SAMPLE with every 0 a NUL.
nul_bytes() {
  printf 'hp1-\0 0 0\r\n\0\0\0\r\nhp2 1\0000 0\r\n \0 0 0 100 0\r\n'
  printf '%s' "$1" | tr '0' '\0'
}

# line_of_8_megabytes SAMPLE: a segment line led by 8 MB of spaces, then SAMPLE.
line_of_8_megabytes() {
  head -c 8388608 /dev/zero | tr '\0' ' '
  printf ' 0 0 100 0\r\n%s' "$1"
}

# million_lines: a picked point, then half a million pairs of picked points.
million_lines() {
  awk 'BEGIN { printf "hp1- 0 0\r\n"; for (i = 1; i < 500000; i++) printf "hp2- %d %d\r\nhp2 %d 0\r\n", i, i % 2, i }'
}
