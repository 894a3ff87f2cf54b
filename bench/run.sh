#!/usr/bin/env bash
# run.sh BUILD_DIR: measures yarb2dunq against the copy floor and awk in the
# same run and prints the table that README shows.
#
# The conversion and the copy floor run in paired rounds: in each round the
# program, then the floor, each with its output file removed first (and once
# more with it left in place, to be overwritten); the ratio is taken within
# each round, and the table gives the medians.
#
#   BENCH_MEGABYTES  size of the list (default 100)
#   BENCH_ROUNDS     paired rounds (default 15)
#   BENCH_SKIP_1GB   set to skip the 1 GB memory run
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
megabytes=${BENCH_MEGABYTES:-100}
rounds=${BENCH_ROUNDS:-15}
work=$bin/bench-work
rm -rf "$work"
mkdir -p "$work/windows" "$work/yarb" "$work/copy" "$work/awk" "$work/small" "$work/big"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# list_to_convert LIST: the settings file that names LIST.
list_to_convert() { printf '[Server]\r\nList File=%s\r\n' "$1" >"$work/windows/YARB.INI"; }

echo "generating a list of $megabytes MB..."
"$bin/generate_list" "$work/list.lst" "$megabytes"
input_bytes=$(stat -c %s "$work/list.lst")
list_to_convert "$work/list.lst"
cat "$work/list.lst" >/dev/null # the same warm page cache for every contender
(cd "$work/yarb" && WINDIR=$work/windows "$bin/yarb2dunq" >/dev/null)
output_bytes=$(stat -c %s "$work/yarb/DUNQ_servers.lst")
output_mib=$(((output_bytes + 1048575) / 1048576))

# measure COMMAND...: one run, its output discarded; prints
# "SECONDS KIB CPU_SECONDS".
measure() {
  "$bin/measure" "$work/measured" "$@" >/dev/null 2>&1
  cat "$work/measured"
}

# One run of each contender.
convert() { (cd "$work/yarb" && WINDIR=$work/windows measure "$bin/yarb2dunq"); }
copy_floor() {
  measure sh -c "dd if='$work/list.lst' of=/dev/null bs=1M status=none &&
    dd if=/dev/zero of='$work/copy/out' bs=1M count=$output_mib status=none"
}

echo "yarb2dunq and the copy floor (dd, 1 MiB blocks), $rounds paired rounds..."
: >"$work/rounds"
for ((round = 0; round < rounds; round++)); do
  rm -f "$work/yarb/DUNQ_servers.lst"
  read -r yarb_s yarb_kib yarb_cpu < <(convert)
  rm -f "$work/copy/out"
  read -r copy_s _ copy_cpu < <(copy_floor)
  # The same with the output files left in place, to be overwritten.
  read -r over_yarb_s _ _ < <(convert)
  read -r over_copy_s _ _ < <(copy_floor)
  echo "$yarb_s $yarb_kib $yarb_cpu $copy_s $copy_cpu $over_yarb_s $over_copy_s" >>"$work/rounds"
done
column_median() { awk -v c="$1" '{ print $c }' "$work/rounds" | median; }
ratio_median() { awk -v a="$1" -v b="$2" '{ print $a / $b }' "$work/rounds" | median; }
yarb_seconds=$(column_median 1)
yarb_kib=$(awk '{ print $2 }' "$work/rounds" | sort -n | tail -1)
yarb_cpu=$(column_median 3)
copy_seconds=$(column_median 4)
copy_cpu=$(column_median 5)
ratio=$(ratio_median 1 4)
overwrite_ratio=$(ratio_median 6 7)
overwrite_seconds=$(column_median 6)

# The check of the same list, paired with the conversion: it writes no file
# but reports on standard output (here to /dev/null), and ends with 3 when
# it reports anything.
check_list() {
  (cd "$work/yarb" && WINDIR=$work/windows "$bin/measure" "$work/measured" \
    "$bin/yarb2dunq" --check >/dev/null 2>&1 || true)
  cat "$work/measured"
}
echo "yarb2dunq --check and the conversion, $rounds paired rounds..."
: >"$work/check_rounds"
for ((round = 0; round < rounds; round++)); do
  rm -f "$work/yarb/DUNQ_servers.lst"
  read -r conv_s _ _ < <(convert)
  read -r check_s check_kib check_cpu < <(check_list)
  echo "$check_s $check_kib $check_cpu $conv_s" >>"$work/check_rounds"
done
check_seconds=$(awk '{ print $1 }' "$work/check_rounds" | median)
check_kib=$(awk '{ print $2 }' "$work/check_rounds" | sort -n | tail -1)
check_ratio=$(awk '{ print $1 / $4 }' "$work/check_rounds" | median)
(cd "$work/yarb" && WINDIR=$work/windows "$bin/yarb2dunq" --check >"$work/checked" || true)
check_reported=$(sed -n 's/^Lines reported - \([0-9]*\)\r$/\1/p' "$work/checked")
records=$(grep -a -E '^(Servers|Redirects|Frames|file types) - ' "$work/checked" |
  awk -F' - ' '{ sum += $2 } END { print sum }')

echo "awk ($(readlink -f "$(command -v awk)")), 5 runs..."
for ((i = 0; i < 5; i++)); do
  LC_ALL=C measure sh -c "awk -f '$here/convert.awk' '$work/list.lst' >'$work/awk/DUNQ_servers.lst'"
done | awk '{ print $1 }' >"$work/awk_samples"
awk_seconds=$(median <"$work/awk_samples")
if ! cmp -s "$work/awk/DUNQ_servers.lst" "$work/yarb/DUNQ_servers.lst"; then
  echo "FAIL: the awk script's output differs from yarb2dunq's" >&2
  exit 1
fi

instructions="not measured (valgrind is not installed)"
check_instructions=$instructions
if command -v valgrind >/dev/null; then
  echo "instructions per input byte on a 10 MB prefix (callgrind)..."
  head -c 10000000 "$work/list.lst" >"$work/prefix.lst"
  list_to_convert "$work/prefix.lst"
  refs=$(cd "$work/yarb" && WINDIR=$work/windows valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$bin/yarb2dunq" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  instructions=$(awk -v refs="$refs" -v bytes="$(stat -c %s "$work/prefix.lst")" \
    'BEGIN { printf "%.2f", refs / bytes }')
  refs=$(cd "$work/yarb" && { WINDIR=$work/windows valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$bin/yarb2dunq" --check 2>&1 >/dev/null || true; } |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  check_instructions=$(awk -v refs="$refs" -v bytes="$(stat -c %s "$work/prefix.lst")" \
    'BEGIN { printf "%.2f", refs / bytes }')
fi

echo "start of a run on ten lines against printf's, 200 paired rounds..."
head -n 10 "$work/list.lst" >"$work/small.lst"
list_to_convert "$work/small.lst"
# Each program beside a C program that prints one line, built the same way:
# the .deb's dynamically linked program against a dynamically linked one,
# the .tar.gz's static PIE against a static PIE. "WALL CPU" of one run.
small_run() { (cd "$work/small" && WINDIR=$work/windows "$bin/measure" "$work/measured" "$@" \
  >/dev/null 2>&1 && awk '{ print $1, $3 }' "$work/measured"); }
: >"$work/start_rounds"
for ((i = 0; i < 200; i++)); do
  echo "$(small_run "$bin/yarb2dunq") $(small_run "$bin/hello")" \
    "$(small_run "$bin/yarb2dunq_static") $(small_run "$bin/hello_static")" >>"$work/start_rounds"
done
start_median() { awk "{ print $1 }" "$work/start_rounds" | median; }
small_seconds=$(start_median '$1')
hello_seconds=$(start_median '$3')
# CPU times of a few hundred microseconds, counted in microseconds: the
# ratio of the medians, as a run may count none.
start_cpu_ratio=$(awk -v a="$(start_median '$2')" -v b="$(start_median '$4')" 'BEGIN { print a / b }')
static_cpu_ratio=$(awk -v a="$(start_median '$6')" -v b="$(start_median '$8')" 'BEGIN { print a / b }')
static_seconds=$(start_median '$5')
hello_static_seconds=$(start_median '$7')
start_instructions="not measured"
if command -v valgrind >/dev/null; then
  instructions_of() { (cd "$work/small" && WINDIR=$work/windows valgrind --tool=callgrind \
    --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'); }
  start_instructions="$(instructions_of "$bin/yarb2dunq") against $(instructions_of "$bin/hello");"
  start_instructions+=" static $(instructions_of "$bin/yarb2dunq_static") against"
  start_instructions+=" $(instructions_of "$bin/hello_static")"
fi

big_kib="skipped"
if [[ -z ${BENCH_SKIP_1GB-} ]]; then
  echo "peak memory on a list of 1 GB..."
  "$bin/generate_list" "$work/big.lst" 1000
  list_to_convert "$work/big.lst"
  read -r _ big_kib _ < <(cd "$work/big" && WINDIR=$work/windows measure "$bin/yarb2dunq")
  big_kib="$big_kib KiB"
  rm -f "$work/big.lst" "$work/big/DUNQ_servers.lst"
fi

awk -v mb="$((input_bytes / 1000000))" -v out="$((output_bytes / 1000000))" \
  -v yarb="$yarb_seconds" -v yarb_cpu="$yarb_cpu" -v copy="$copy_seconds" -v copy_cpu="$copy_cpu" \
  -v awk_s="$awk_seconds" -v ratio="$ratio" -v over="$overwrite_ratio" \
  -v over_s="$overwrite_seconds" -v rounds="$rounds" -v ins="$instructions" \
  -v small="$small_seconds" -v hello="$hello_seconds" -v kib="$yarb_kib" -v big="$big_kib" \
  -v check="$check_seconds" -v check_kib="$check_kib" -v check_ratio="$check_ratio" \
  -v start_cpu="$start_cpu_ratio" -v static_cpu="$static_cpu_ratio" -v static_s="$static_seconds" \
  -v hello_static_s="$hello_static_seconds" -v start_ins="$start_instructions" \
  -v check_ins="$check_instructions" -v reported="$check_reported" -v records="$records" '
function row(name, seconds, cpu) {
  printf "| %-32s | %8.3f s | %8.3f s | %8.1f MB/s |\n", name, seconds, cpu, mb / seconds
}
BEGIN {
  printf "\nA list of %d MB (output %d MB); medians of %d paired rounds.\n\n", mb, out, rounds
  printf "| %-32s | %10s | %10s | %13s |\n", "", "time", "user+sys", "input"
  printf "|%s|%s|%s|%s|\n", "----------------------------------", "------------", "------------", "---------------"
  row("yarb2dunq", yarb, yarb_cpu)
  row("copy floor (dd, 1 MiB blocks)", copy, copy_cpu)
  printf "| %-32s | %8.3f s | %10s | %8.1f MB/s |\n", "awk script (LC_ALL=C)", awk_s, "", mb / awk_s
  printf "\n- yarb2dunq / copy floor: %.2f (median of the ratios of the rounds)\n", ratio
  printf "- the same when both overwrite their existing output: %.2f (yarb2dunq %.3f s)\n", over, over_s
  printf "- awk / yarb2dunq: %.1f\n", awk_s / yarb
  printf "- instructions per input byte (callgrind, 10 MB): %s\n", ins
  printf "- peak resident memory of yarb2dunq: %d KiB at %d MB, %s at 1 GB\n", kib, mb, big
  printf "- a run on ten lines: %.3f ms; printf alone: %.3f ms; CPU %.2f times printf'"'"'s (medians of 200 pairs)\n",
    small * 1000, hello * 1000, start_cpu
  printf "- the same, both static PIEs: %.3f ms against %.3f ms; CPU %.2f times printf'"'"'s\n",
    static_s * 1000, hello_static_s * 1000, static_cpu
  printf "- instructions of those runs (callgrind): %s\n", start_ins
  printf "- yarb2dunq --check: %.3f s, %.2f times the conversion (median of the ratios of %d rounds)\n",
    check, check_ratio, rounds
  printf "- the check: %s instructions per input byte; peak resident memory %d KiB, %.1f bytes a record (%d records, %d lines reported)\n",
    check_ins, check_kib, check_kib * 1024 / records, records, reported
}'
