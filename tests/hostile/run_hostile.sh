#!/usr/bin/env bash
# Runs one hostile input against a built Linux program and checks what every
# program promises whatever it is given: it ends within the time limit with
# exit status 0 or 1, prints nothing on standard output and only its own
# message lines ("Program: text") on standard error, one at least when its
# status is 1; a result file it leaves holds only lines ended by CR LF and no
# "nan", "inf" or "#IND"; and when it says the result could not be written or
# computed, the result file is empty. Big inputs are made here, in a scratch
# folder, never kept in the repository.
#
#   run_hostile.sh PROGRAM CASE
#   run_hostile.sh --list      the cases, one per line; "large" after the big ones
# PROGRAM's file name (madrel, kessra, fendra, lumo) chooses the options and
# keys the inputs use. The chain-* and long-path-* cases are Kessra's own
# (the others skip them): 300,000 elements whose ends are placed to make
# chaining slow (chain_families.py), and a road of 200,000 segments laid out
# in each mode; each must give its kind of result: the path divided, or the
# message that it is not continuous.
set -u
if [ "$1" = --list ]; then
  printf '%s\n' binary-garbage nul-bytes "line-of-8-megabytes large" "number-of-8-megabytes large" \
    "million-lines large" "million-segments large" "fan-of-a-million-segments large" \
    "chain-zigzag large" "chain-crowded large" "chain-neighbor large" "chain-far large" "chain-colliding large" \
    "chain-duplicates large" "chain-star large" "chain-ring large" "long-path-D large" "long-path-L large" \
    "long-path-E large" "long-path-T large" "long-path-R large" "long-path-N large" overflowing-products overflowing-options \
    denormal-points denormal-options repeated-keys option-of-1000-digits option-of-1000-letters \
    result-is-a-folder result-read-only result-on-full-device "result-beyond-file-size-limit large" \
    "wave-of-300-digit-numbers large"
  exit 0
fi
program=$1
case_name=$2
tool=$(basename "$program" .js)  # a node launcher is named as the program
caption="$(echo "${tool:0:1}" | tr a-z A-Z)${tool:1}"
time_limit=120
source "$(dirname "$0")/hostile_inputs.sh"

start_case

# The option that makes each program write a result, and a selection it draws.
case $tool in
  madrel) option=/4; sample=$'hp1- 0 0\r\nhp2 10 0\r\nhp3 5 10\r\n' ;;
  kessra) option=/T1-2; sample=$'hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\n 0 0 100 0\r\n' ;;
  fendra) option=/30; sample=$'hp1- 0 0\r\nhp2- 1000 0\r\nhp3- 1000 1000\r\n' ;;
  lumo) option=/1,1; sample=$'hp1- 0 0\r\nhp2- 10 0\r\nhp3- 10 10\r\n' ;;
  *) echo "unknown program $tool"; exit 2 ;;
esac
arguments=("$option")
# Each program's picked-point keys, in the order it reads them.
point_keys=(hp1- hp2 hp3 hp2- hp3- hp4)

# points_at X Y: one line per picked-point key, all at (X, Y) but for the
# first, at (-X, -Y), so that every difference is twice the value.
points_at() {
  local key first=1
  for key in "${point_keys[@]}"; do
    if [ $first = 1 ]; then printf '%s -%s -%s\r\n' "$key" "$1" "$2"; first=0; else printf '%s %s %s\r\n' "$key" "$1" "$2"; fi
  done
}

selection=$work/temp.txt
result=$work/jwc_temp.txt
limit_blocks=""   # ulimit -f for the run, in blocks of 1024 bytes
expect_write_failure=0
expect_status=""    # the status the case must end with, when it has one
expect_points=""    # the number of division points the result must hold

case $case_name in
  binary-garbage) pseudo_random_bytes 262144 > "$selection" ;;
  nul-bytes) nul_bytes "$sample" > "$selection" ;;
  line-of-8-megabytes) line_of_8_megabytes "$sample" > "$selection" ;;
  number-of-8-megabytes)
    { printf 'hp1- 1'; head -c 8388608 /dev/zero | tr '\0' '7'; printf ' 0\r\n'; printf '%s' "$sample"; } > "$selection" ;;
  million-lines) million_lines > "$selection" ;;
  million-segments)
    awk 'BEGIN { for (i = 0; i < 1000000; i++) printf " %d 0 %d 0\r\n", i, i + 1 }' > "$selection" ;;
  fan-of-a-million-segments)  # all meet at (0, 0); their far ends lie in a scrambled order
    awk 'BEGIN { for (i = 0; i < 1000000; i++) { s = (i * 7919) % 1000000; printf " %d %d 0 0\r\n", s % 1000 + 5, int(s / 1000) + 5 } }' \
      > "$selection" ;;
  overflowing-products) points_at 1e308 1e308 > "$selection"; printf ' -1e308 -1e308 1e308 1e308\r\nci 0 0 1e308 0 90 1 0\r\n' >> "$selection" ;;
  overflowing-options) printf '%s' "$sample" > "$selection"; arguments=("${option:0:2}1e308,1e308-1e308-1e308" /1e308) ;;
  denormal-points) points_at 4.9e-324 2.5e-320 > "$selection"; printf ' 0 0 4.9e-324 0\r\nci 0 0 4.9e-324 0 90 1 0\r\n' >> "$selection" ;;
  denormal-options) printf '%s' "$sample" > "$selection"; arguments=("${option:0:2}4.9e-324,4.9e-324-4.9e-324-4.9e-324" /4.9e-324) ;;
  repeated-keys)
    for i in $(seq 1 2000); do printf 'hs 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2 2\r\nlg%x\r\nhk %d\r\n' $((i % 16)) "$i"; points_at "$i" 3; done > "$selection"
    printf '%s' "$sample" >> "$selection" ;;
  option-of-1000-digits) printf '%s' "$sample" > "$selection"; arguments=("${option:0:2}$(printf '9%.0s' $(seq 1000))") ;;
  option-of-1000-letters) printf '%s' "$sample" > "$selection"; arguments=("/$(printf 'x%.0s' $(seq 1000))" "/$(printf '-%.0s' $(seq 1000))") ;;
  result-is-a-folder) printf '%s' "$sample" > "$selection"; mkdir "$result"; expect_write_failure=1 ;;
  result-read-only)
    if [ "$(id -u)" = 0 ]; then echo "skipped: the superuser writes read-only files"; exit 0; fi
    printf '%s' "$sample" > "$selection"; printf 'old\r\n' > "$result"; chmod a-w "$result"; expect_write_failure=1 ;;
  result-on-full-device) printf '%s' "$sample" > "$selection"; ln -s /dev/full "$result"; expect_write_failure=1 ;;
  result-beyond-file-size-limit)
    # A result of several megabytes written under a limit of one megabyte:
    # the first block goes out, a later one fails.
    case $tool in
      madrel) arguments=(/200000) ;;
      kessra) arguments=(/E0.001) ;;
      lumo) awk 'BEGIN { for (i = 0; i < 100000; i++) printf "hp%d- %d %d\r\n", 1 + (i > 0), i, i % 2 }' > "$selection" ;;
    esac
    [ -f "$selection" ] || printf '%s' "$sample" > "$selection"
    limit_blocks=1024
    # Fendra's result is a few lines: with no room at all its first write fails.
    [ "$tool" = fendra ] && limit_blocks=0
    expect_write_failure=1 ;;
  chain-* | long-path-*)
    [ "$tool" = kessra ] || { echo "skipped: a case of Kessra's chaining and layout"; exit 0; }
    families="$(dirname "$0")/chain_families.py"
    case $case_name in
      chain-*)
        python3 "$families" "${case_name#chain-}" 300000 > "$selection"
        arguments=(/D10)
        # The families that leave elements over stop with the message.
        case $case_name in chain-zigzag | chain-colliding | chain-duplicates) expect_status=0 ;; *) expect_status=1 ;; esac ;;
      long-path-*)
        python3 "$families" road 200000 > "$selection"
        expect_status=0
        case ${case_name#long-path-} in
          D) arguments=(/D13); expect_points=14 ;;
          L) arguments=(/L1000000) ;;
          E) arguments=(/E1000000) ;;
          T) arguments=(/T100000-10) ;;
          R) arguments=(/R100000-10) ;;
          N) arguments=(/N100000-30-5); expect_status="" ;;
        esac ;;
    esac ;;
  wave-of-300-digit-numbers)
    # 200,000 arcs as wide as the wave gets before its numbers overflow
    # (from 1e303 on, not computable): some 200 MB of 300-digit numbers, the
    # costliest the exact number writer has to write.
    [ "$tool" = kessra ] || { echo "skipped: a wave is Kessra's"; exit 0; }
    printf 'hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg0\r\n 0 0 200000 0\r\n' > "$selection"
    arguments=(/N1-1e302-0.1) ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac

started=$SECONDS
# Standard error goes through a pipe, which no file-size limit reaches.
(
  cd "$work" || exit 2
  [ -n "$limit_blocks" ] && ulimit -f "$limit_blocks"
  exec timeout -k 5 "$time_limit" "$program" "${arguments[@]}" 2>&1 > "$work/.stdout"
) | cat > "$work/.stderr"
status=${PIPESTATUS[0]}
echo "$tool $case_name: status $status in $((SECONDS - started)) s"

[ "$status" = 124 ] || [ "$status" = 137 ] && fail "did not end within $time_limit s"
[ "$status" = 0 ] || [ "$status" = 1 ] || fail "exit status $status, expected 0 or 1"
[ -s "$work/.stdout" ] && fail "wrote to standard output"
if grep -v -q "^$caption: " "$work/.stderr"; then
  fail "standard error holds more than the program's messages:"
  head -c 2000 "$work/.stderr"
fi
[ "$status" = 1 ] && [ ! -s "$work/.stderr" ] && fail "exit status 1 without a message"
[ -n "$expect_status" ] && [ "$status" != "$expect_status" ] && fail "exit status $status, expected $expect_status"
if [ -n "$expect_points" ] && [ "$(grep -c '^pt ' "$result")" != "$expect_points" ]; then
  fail "$(grep -c '^pt ' "$result") division points, expected $expect_points"
fi
head -c 1000 "$work/.stderr"

not_written=$(printf '\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xc9\x8f\x91\x82\xab\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1' | iconv -f CP932 -t UTF-8)
not_computable=$(printf '\x8c\x76\x8e\x5a\x82\xc5\x82\xab\x82\xc8\x82\xa2\x92\x6c\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7' | iconv -f CP932 -t UTF-8)
if [ $expect_write_failure = 1 ]; then
  [ "$status" = 1 ] || fail "exit status $status after a failed write, expected 1"
  grep -q "jwc_temp.txt: $not_written" "$work/.stderr" || fail "no message that the result could not be written"
fi
if [ -f "$result" ] && [ ! -L "$result" ] && [ -r "$result" ]; then
  if grep -q -i -a -E 'nan|inf|#IND' "$result"; then
    fail "the result holds nan, inf or #IND:"
    grep -a -i -m3 -E 'nan|inf|#IND' "$result" | head -c 500
  fi
  if [ -s "$result" ] && { [ "$(tail -c 2 "$result" | od -An -c | tr -d ' ')" != '\r\n' ] ||
                            grep -a -q -v $'\r$' "$result"; }; then
    fail "a result line does not end in CR LF"
  fi
  if grep -q -e "$not_written" -e "$not_computable" "$work/.stderr" && [ -s "$result" ] &&
     [ "$case_name" != result-read-only ]; then
    fail "the result was reported as not written but holds $(wc -c < "$result") bytes"
  fi
fi
exit $failed
