#!/usr/bin/env bash
# run.sh BUILD_DIR: measures yarb2dunq against the copy floor and awk, each
# several times in the same run, and prints a table of the medians.
#
#   BENCH_MEGABYTES  size of the list (default 100)
#   BENCH_RUNS       runs of each measurement (default 5)
#   BENCH_SKIP_1GB   set to skip the 1 GB memory run
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
megabytes=${BENCH_MEGABYTES:-100}
runs=${BENCH_RUNS:-5}
work=$bin/bench-work
rm -rf "$work"
mkdir -p "$work/windows" "$work/yarb" "$work/copy" "$work/awk" "$work/small" "$work/big"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# measure_runs N COMMAND...: the median seconds and the largest peak KiB.
measure_runs() {
  local count=$1 i
  shift
  for ((i = 0; i < count; i++)); do "$bin/measure" "$@"; done >"$work/samples"
  echo "$(cut -d' ' -f1 "$work/samples" | median) $(cut -d' ' -f2 "$work/samples" | sort -n | tail -1)"
}

# list_to_convert LIST: the settings file that names LIST.
list_to_convert() { printf '[Server]\r\nList File=%s\r\n' "$1" >"$work/windows/YARB.INI"; }

echo "generating a list of $megabytes MB..."
"$bin/generate_list" "$work/list.lst" "$megabytes"
input_bytes=$(stat -c %s "$work/list.lst")
list_to_convert "$work/list.lst"
cat "$work/list.lst" >/dev/null # the same warm page cache for every contender

echo "yarb2dunq, $runs runs..."
read -r yarb_seconds yarb_kib < <(cd "$work/yarb" && WINDIR=$work/windows measure_runs "$runs" "$bin/yarb2dunq")
output_bytes=$(stat -c %s "$work/yarb/DUNQ_servers.lst")

echo "copy floor (dd, 1 MiB blocks), $runs runs..."
output_mib=$(((output_bytes + 1048575) / 1048576))
read -r copy_seconds _ < <(measure_runs "$runs" sh -c \
  "dd if='$work/list.lst' of=/dev/null bs=1M status=none &&
   dd if=/dev/zero of='$work/copy/out' bs=1M count=$output_mib status=none")

echo "awk ($(readlink -f "$(command -v awk)")), $runs runs..."
read -r awk_seconds _ < <(LC_ALL=C measure_runs "$runs" sh -c \
  "awk -f '$here/convert.awk' '$work/list.lst' >'$work/awk/DUNQ_servers.lst'")
if ! cmp -s "$work/awk/DUNQ_servers.lst" "$work/yarb/DUNQ_servers.lst"; then
  echo "FAIL: the awk script's output differs from yarb2dunq's" >&2
  exit 1
fi

echo "start of a run on ten lines against printf's, 200 runs each..."
head -n 10 "$work/list.lst" >"$work/small.lst"
list_to_convert "$work/small.lst"
read -r small_seconds _ < <(cd "$work/small" && WINDIR=$work/windows measure_runs 200 "$bin/yarb2dunq")
read -r hello_seconds _ < <(measure_runs 200 "$bin/hello")

big_kib="skipped"
if [[ -z ${BENCH_SKIP_1GB-} ]]; then
  echo "peak memory on a list of 1 GB..."
  "$bin/generate_list" "$work/big.lst" 1000
  list_to_convert "$work/big.lst"
  read -r _ big_kib < <(cd "$work/big" && WINDIR=$work/windows "$bin/measure" "$bin/yarb2dunq")
  big_kib="$big_kib KiB"
  rm -f "$work/big.lst" "$work/big/DUNQ_servers.lst"
fi

awk -v mb="$((input_bytes / 1000000))" -v out="$((output_bytes / 1000000))" \
  -v yarb="$yarb_seconds" -v copy="$copy_seconds" -v awk_s="$awk_seconds" \
  -v small="$small_seconds" -v hello="$hello_seconds" -v kib="$yarb_kib" -v big="$big_kib" '
function row(name, seconds) { printf "| %-34s | %8.3f s | %8.1f MB/s |\n", name, seconds, mb / seconds }
BEGIN {
  printf "\nA list of %d MB (output %d MB); medians of the runs.\n\n", mb, out
  printf "| %-34s | %10s | %13s |\n", "", "time", "input"
  printf "|%s|%s|%s|\n", "------------------------------------", "------------", "---------------"
  row("yarb2dunq", yarb)
  row("copy floor (dd, 1 MiB blocks)", copy)
  row("awk script (LC_ALL=C)", awk_s)
  printf "\n- yarb2dunq / copy floor: %.2f\n", yarb / copy
  printf "- awk / yarb2dunq: %.1f\n", awk_s / yarb
  printf "- peak resident memory of yarb2dunq: %d KiB at %d MB, %s at 1 GB\n", kib, mb, big
  printf "- a run on ten lines: %.3f ms; printf alone: %.3f ms; difference %.3f ms\n",
    small * 1000, hello * 1000, (small - hello) * 1000
}'
