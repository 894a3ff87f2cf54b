#!/usr/bin/env bash
# run.sh BUILD_DIR: measures yarb2dunq against the copy floors and awk in the
# same run and prints the table of figures that doc/DEVELOPING.md shows, in
# its Markdown form, with the date and the machine.
#
# The conversion and the copy floors run in paired rounds: in each round the
# program, then dd's floor, then the tight one, each with its output file
# removed first (and the first two once more with it left in place, to be
# overwritten); the ratios are taken within each round, and the table gives
# the medians.
#
#   BENCH_MEGABYTES  size of the list (default 100)
#   BENCH_ROUNDS     paired rounds (default 15; the check's, twice that and
#                    one: its table's reads from memory move with the host's
#                    load more than the conversion's work does)
#   BENCH_SKIP_1GB   set to skip the 1 GB memory run
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
megabytes=${BENCH_MEGABYTES:-100}
rounds=${BENCH_ROUNDS:-15}
rounds_of_check=$((2 * rounds + 1))
work=$bin/bench-work
rm -rf "$work"
mkdir -p "$work/windows" "$work/yarb" "$work/copy" "$work/awk" "$work/small" "$work/big" \
  "$work/wine"

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The lower and upper quartiles of the numbers on standard input, "Q1 to Q3".
quartiles() {
  sort -g | awk '{ v[NR] = $1 } END { printf "%.2f to %.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }'
}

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
# "SECONDS KIB CPU_SECONDS USER_SECONDS".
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
# The tight floor: reads the list and writes as many bytes as its
# conversion, both through buffers of 256 KiB, in one process.
tight_floor() { measure "$bin/copy_floor" "$work/list.lst" "$work/copy/tight" "$output_bytes"; }

echo "yarb2dunq and the copy floors, $rounds paired rounds..."
: >"$work/rounds"
for ((round = 0; round < rounds; round++)); do
  rm -f "$work/yarb/DUNQ_servers.lst"
  read -r yarb_s yarb_kib yarb_cpu _ < <(convert)
  rm -f "$work/copy/out"
  read -r copy_s _ copy_cpu _ < <(copy_floor)
  rm -f "$work/copy/tight"
  read -r tight_s _ tight_cpu _ < <(tight_floor)
  # The same with the output files left in place, to be overwritten.
  read -r over_yarb_s _ _ _ < <(convert)
  read -r over_copy_s _ _ _ < <(copy_floor)
  echo "$yarb_s $yarb_kib $yarb_cpu $copy_s $copy_cpu $over_yarb_s $over_copy_s" \
    "$tight_s $tight_cpu" >>"$work/rounds"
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
tight_seconds=$(column_median 8)
tight_cpu=$(column_median 9)
tight_ratio=$(ratio_median 1 8)

# The check of the same list, paired with the conversion: it writes no file
# of its own but reports on standard output, here to a file made anew, as
# "yarb2dunq --check >report.txt" does (to a console or to /dev/null, a
# character device, each report line is a write of its own); it ends with 3
# when it reports anything.
check_list() {
  rm -f "$work/report.txt"
  (cd "$work/yarb" && WINDIR=$work/windows "$bin/measure" "$work/measured" \
    "$bin/yarb2dunq" --check >"$work/report.txt" 2>&1 || true)
  cat "$work/measured"
}
# check_rounds ROUNDS_FILE: paired rounds of the conversion and the check of
# the list that the settings name, each line "CHECK_S CHECK_KIB CHECK_CPU
# CONVERSION_S CONVERSION_CPU".
check_rounds() {
  local round conv_s conv_cpu check_s check_kib check_cpu
  : >"$1"
  for ((round = 0; round < rounds_of_check; round++)); do
    rm -f "$work/yarb/DUNQ_servers.lst"
    read -r conv_s _ conv_cpu _ < <(convert)
    read -r check_s check_kib check_cpu _ < <(check_list)
    echo "$check_s $check_kib $check_cpu $conv_s $conv_cpu" >>"$1"
  done
}
echo "yarb2dunq --check and the conversion, $rounds_of_check paired rounds..."
check_rounds "$work/check_rounds"
check_seconds=$(awk '{ print $1 }' "$work/check_rounds" | median)
check_kib=$(awk '{ print $2 }' "$work/check_rounds" | sort -n | tail -1)
check_ratio=$(awk '{ print $1 / $4 }' "$work/check_rounds" | median)
check_cpu=$(awk '{ print $3 }' "$work/check_rounds" | median)
check_cpu_ratio=$(awk '{ print $3 / $5 }' "$work/check_rounds" | median)
check_cpu_quartiles=$(awk '{ print $3 / $5 }' "$work/check_rounds" | quartiles)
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

# instructions_in DIRECTORY COMMAND...: the instructions of one run of the
# command in the directory (callgrind), whatever its exit code.
instructions_in() {
  (cd "$1" && { WINDIR=$work/windows valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "${@:2}" 2>&1 >/dev/null || true; } | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}

instructions="not measured (valgrind is not installed)"
check_instructions=$instructions
kind_instructions=$instructions
if command -v valgrind >/dev/null; then
  # instructions_of_run LIST [ARGUMENT]: of one run on LIST.
  instructions_of_run() {
    list_to_convert "$1"
    instructions_in "$work/yarb" "$bin/yarb2dunq" "${@:2}"
  }
  # instructions_per_byte LIST [ARGUMENT]: of that run, less start_refs (0 until set).
  instructions_per_byte() {
    awk -v refs="$(instructions_of_run "$@")" -v start="${start_refs:-0}" \
      -v bytes="$(stat -c %s "$1")" 'BEGIN { printf "%.2f", (refs - start) / bytes }'
  }
  # instructions_per_line LIST: the same a line.
  instructions_per_line() {
    awk -v refs="$(instructions_of_run "$1")" -v start="${start_refs:-0}" \
      -v lines="$(wc -l <"$1")" 'BEGIN { printf "%.0f", (refs - start) / lines }'
  }
  echo "instructions per input byte on a 10 MB prefix, and on its lines of each kind (callgrind)..."
  head -c 10000000 "$work/list.lst" >"$work/prefix.lst"
  instructions=$(instructions_per_byte "$work/prefix.lst")
  check_instructions=$(instructions_per_byte "$work/prefix.lst" --check)
  # The lines of one kind are a few MB: less the start of a run, counted
  # on an empty list.
  : >"$work/empty.lst"
  start_refs=$(instructions_of_run "$work/empty.lst")
  kind_instructions=
  for kind in CS CR CF FT skipped; do
    if [[ $kind == skipped ]]; then
      grep -a -v -E '^(CS|CR|CF|FT)>' "$work/prefix.lst" >"$work/kind.lst"
    else
      grep -a "^$kind>" "$work/prefix.lst" >"$work/kind.lst"
    fi
    kind_instructions+="${kind_instructions:+, }$kind $(instructions_per_line "$work/kind.lst")"
  done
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
# Each run creates its output anew, as the throughput rounds do: emptying
# an existing file costs ext4 more than writing a short one.
fresh_run() {
  rm -f "$work/small/DUNQ_servers.lst"
  small_run "$@"
}
for ((i = 0; i < 200; i++)); do
  echo "$(fresh_run "$bin/yarb2dunq") $(small_run "$bin/hello")" \
    "$(fresh_run "$bin/yarb2dunq_static") $(small_run "$bin/hello_static")" >>"$work/start_rounds"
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
  instructions_of() { instructions_in "$work/small" "$1"; }
  start_instructions="$(instructions_of "$bin/yarb2dunq") against $(instructions_of "$bin/hello");"
  start_instructions+=" static $(instructions_of "$bin/yarb2dunq_static") against"
  start_instructions+=" $(instructions_of "$bin/hello_static")"
fi

# The Windows programs under Wine, where the benchmark built them: the start
# of each on ten lines against the trivial mingw-w64 program built beside
# it, in 25 paired rounds, and the user CPU of converting the whole list
# against the Linux program's, in 15 paired rounds.
wine_start="not measured (mingw-w64 or Wine is not installed)"
wine_cpu=$wine_start
if [[ -f $bin/windows-x86/yarb2dunq.exe && -x /usr/lib/wine/wine && -x /usr/lib/wine/wine64 ]]; then
  echo "the Windows programs under Wine..."
  export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
  sh "$here/../tests/wine/setup.sh"
  trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
  # wine_list LIST: the prefix's YARB.INI names LIST, by its Z: path.
  wine_list() {
    printf '[Server]\r\nList File=Z:%s\r\n' "${1//\//\\}" >"$WINEPREFIX/drive_c/windows/YARB.INI"
  }
  # wine_run LOADER PROGRAM: "CPU_SECONDS USER_SECONDS" of one run.
  wine_run() {
    (cd "$work/wine" && "$bin/measure" "$work/measured" "/usr/lib/wine/$1" "$2" >/dev/null 2>&1 &&
      awk '{ print $3, $4 }' "$work/measured")
  }
  wine_start=
  wine_cpu=
  for arch in x86 x64; do
    loader=wine
    [[ $arch == x64 ]] && loader=wine64
    program=$bin/windows-$arch/yarb2dunq.exe
    wine_list "$work/small.lst"
    : >"$work/wine_rounds"
    for ((i = 0; i < 25; i++)); do
      rm -f "$work/wine/DUNQ_servers.lst"
      echo "$(wine_run $loader "$program") $(wine_run $loader "$bin/windows-$arch/hello.exe")" \
        >>"$work/wine_rounds"
    done
    wine_start+="${wine_start:+; }$arch $(awk -v a="$(awk '{ print $1 }' "$work/wine_rounds" | median)" \
      -v b="$(awk '{ print $3 }' "$work/wine_rounds" | median)" \
      'BEGIN { printf "%.1f ms against %.1f ms, %.2f times", a * 1000, b * 1000, a / b }')"
    wine_list "$work/list.lst"
    list_to_convert "$work/list.lst"
    : >"$work/wine_rounds"
    for ((i = 0; i < 15; i++)); do
      rm -f "$work/yarb/DUNQ_servers.lst" "$work/wine/DUNQ_servers.lst"
      read -r _ _ _ linux_user < <(convert)
      read -r _ exe_user < <(wine_run $loader "$program")
      echo "$exe_user $linux_user" >>"$work/wine_rounds"
    done
    if ! cmp -s "$work/wine/DUNQ_servers.lst" "$work/yarb/DUNQ_servers.lst"; then
      echo "FAIL: the $arch program's output differs from the Linux program's" >&2
      exit 1
    fi
    # The kernel splits a run's CPU time into user and system time by
    # where clock ticks found it, so one run's user time is off by a few
    # milliseconds either way: the means of the rounds, not medians.
    wine_cpu+="${wine_cpu:+; }$arch $(awk -v mb="$((input_bytes / 1000000))" '
      { exe += $1; linux += $2; n++ }
      END { printf "%.3f s against %.3f s, %.2f times", exe / n * 100 / mb, linux / n * 100 / mb, exe / linux }
    ' "$work/wine_rounds")"
  done
fi

# A list of the same size whose names are unique but for one record in a
# hundred, as a real list's are: its report is short, and the check's time
# is its reading and its table of names.
echo "a list of $megabytes MB with 1 % of its names repeated, $rounds_of_check paired rounds..."
"$bin/generate_list" "$work/distinct.lst" "$megabytes" distinct
list_to_convert "$work/distinct.lst"
check_rounds "$work/distinct_rounds"
distinct_cpu=$(awk '{ print $3 }' "$work/distinct_rounds" | median)
distinct_cpu_ratio=$(awk '{ print $3 / $5 }' "$work/distinct_rounds" | median)
distinct_cpu_quartiles=$(awk '{ print $3 / $5 }' "$work/distinct_rounds" | quartiles)
distinct_kib=$(awk '{ print $2 }' "$work/distinct_rounds" | sort -n | tail -1)
distinct_records=$(grep -a -c -E '^(CS|CR|CF|FT)>' "$work/distinct.lst")
rm -f "$work/distinct.lst"

# Names crafted against a fixed hash, that a table walked from each name's
# home would walk all of, against as many names drawn at random from the
# same bytes: the check's key makes them alike.
echo "a million crafted names and a million plain ones, checked $rounds_of_check times each..."
: >"$work/names_rounds"
"$bin/generate_names" "$work/crafted.lst" 1000000 crafted
"$bin/generate_names" "$work/plain.lst" 1000000 plain
for ((round = 0; round < rounds_of_check; round++)); do
  list_to_convert "$work/crafted.lst"
  read -r _ _ crafted_cpu _ < <(check_list)
  list_to_convert "$work/plain.lst"
  read -r _ _ plain_cpu _ < <(check_list)
  echo "$crafted_cpu $plain_cpu" >>"$work/names_rounds"
done
crafted_cpu=$(awk '{ print $1 }' "$work/names_rounds" | median)
plain_cpu=$(awk '{ print $2 }' "$work/names_rounds" | median)
rm -f "$work/crafted.lst" "$work/plain.lst"
list_to_convert "$work/list.lst"

big_kib="skipped"
big_check="skipped"
if [[ -z ${BENCH_SKIP_1GB-} ]]; then
  echo "peak memory on a list of 1 GB, converted and checked..."
  "$bin/generate_list" "$work/big.lst" 1000
  list_to_convert "$work/big.lst"
  read -r _ big_kib _ _ < <(cd "$work/big" && WINDIR=$work/windows measure "$bin/yarb2dunq")
  rm -f "$work/big/DUNQ_servers.lst"
  # The check keeps each distinct name: the records less the repeats it
  # reported. Its report (hundreds of MB) is read for the summary alone.
  (cd "$work/big" && WINDIR=$work/windows "$bin/measure" "$work/measured" \
    "$bin/yarb2dunq" --check 2>/dev/null | tail -n 40 >"$work/big_summary") || true
  read -r _ big_check_kib _ _ <"$work/measured"
  big_check=$(tr -d '\r' <"$work/big_summary" | awk -v kib="$big_check_kib" -v base="$big_kib" '
    /^(Servers|Redirects|Frames|file types) - / { records += $NF }
    /^names repeated - / { repeated = $NF }
    END {
      names = records - repeated
      printf "%d KiB for %d records, %d distinct names: %.1f bytes a record line (%.1f a name) beyond the conversion'"'"'s %d KiB",
        kib, records, names, (kib - base) * 1024 / records, (kib - base) * 1024 / names, base
    }')
  big_kib="$big_kib KiB"
  rm -f "$work/big.lst"
fi

# The machine, for the line above the table.
machine="$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(nproc) processors,"
machine+=" $(awk '/^MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo),"
machine+=" Linux $(uname -r | cut -d- -f1), $(df --output=fstype "$work" | tail -1) for the files"

awk -v mb="$((input_bytes / 1000000))" -v out="$((output_bytes / 1000000))" \
  -v day="$(date -u +%Y-%m-%d)" -v machine="$machine" \
  -v yarb="$yarb_seconds" -v yarb_cpu="$yarb_cpu" -v copy="$copy_seconds" -v copy_cpu="$copy_cpu" \
  -v awk_s="$awk_seconds" -v ratio="$ratio" -v over="$overwrite_ratio" \
  -v over_s="$overwrite_seconds" -v rounds="$rounds" -v ins="$instructions" \
  -v small="$small_seconds" -v hello="$hello_seconds" -v kib="$yarb_kib" -v big="$big_kib" \
  -v check="$check_seconds" -v check_kib="$check_kib" -v check_ratio="$check_ratio" \
  -v start_cpu="$start_cpu_ratio" -v static_cpu="$static_cpu_ratio" -v static_s="$static_seconds" \
  -v hello_static_s="$hello_static_seconds" -v start_ins="$start_instructions" \
  -v check_ins="$check_instructions" -v reported="$check_reported" -v records="$records" \
  -v tight="$tight_seconds" -v tight_cpu="$tight_cpu" -v tight_ratio="$tight_ratio" \
  -v kind_ins="$kind_instructions" -v wine_start="$wine_start" -v wine_cpu="$wine_cpu" \
  -v big_check="$big_check" -v check_cpu="$check_cpu" -v check_cpu_ratio="$check_cpu_ratio" \
  -v distinct_cpu="$distinct_cpu" -v distinct_cpu_ratio="$distinct_cpu_ratio" \
  -v rounds_of_check="$rounds_of_check" -v check_cpu_quartiles="$check_cpu_quartiles" \
  -v distinct_cpu_quartiles="$distinct_cpu_quartiles" \
  -v distinct_kib="$distinct_kib" -v distinct_records="$distinct_records" \
  -v crafted_cpu="$crafted_cpu" -v plain_cpu="$plain_cpu" '
function row(name, value) { printf "| %s | %s |\n", name, value }
BEGIN {
  printf "\nMeasured on %s on %s; a list of %d MB (output %d MB), medians of %d paired rounds\n", day, machine, mb, out, rounds
  printf "unless said otherwise.\n\n"
  row("what", "measured")
  row("---", "---")
  row("conversion of the list: time, user+sys CPU", sprintf("%.3f s (%.0f MB/s), %.3f s", yarb, mb / yarb, yarb_cpu))
  row("copy floor (`dd`, 1 MiB blocks): time, CPU", sprintf("%.3f s, %.3f s", copy, copy_cpu))
  row("tight floor (256 KiB buffers): time, CPU", sprintf("%.3f s, %.3f s", tight, tight_cpu))
  row("conversion against the copy floor, the tight floor", sprintf("%.2f, %.2f", ratio, tight_ratio))
  row("the same overwriting existing output, against `dd`", sprintf("%.2f (%.3f s)", over, over_s))
  row("awk script (`LC_ALL=C`): time, against the conversion", sprintf("%.3f s, %.1f times", awk_s, awk_s / yarb))
  row("instructions a byte (callgrind, 10 MB prefix)", ins)
  row("instructions a line, lines of one kind alone", kind_ins)
  row("peak resident memory at " mb " MB, at 1 GB", sprintf("%d KiB, %s", kib, big))
  row("ten lines: time against a C program that prints a line, CPU ratio", sprintf("%.3f ms against %.3f ms, %.2f", small * 1000, hello * 1000, start_cpu))
  row("the same, both static PIEs", sprintf("%.3f ms against %.3f ms, %.2f", static_s * 1000, hello_static_s * 1000, static_cpu))
  row("instructions of those runs (callgrind)", start_ins)
  row("`.exe` under Wine, ten lines: CPU against a trivial mingw-w64 program (25 pairs)", wine_start)
  row("`.exe` under Wine: user CPU per 100 MB against Linux (means of 15 pairs)", wine_cpu)
  row("`--check` (" rounds_of_check " paired rounds, as in the two rows below): time, against the conversion", sprintf("%.3f s, %.2f times", check, check_ratio))
  row("`--check`: CPU (both threads), against the conversion", sprintf("%.3f s, %.2f times (quartiles %s)", check_cpu, check_cpu_ratio, check_cpu_quartiles))
  row("`--check` of the list with 1 % of its names repeated: CPU against the conversion, peak memory", sprintf("%.3f s, %.2f times (quartiles %s); %d KiB, %.1f bytes a record line beyond the conversion (%d KiB)", distinct_cpu, distinct_cpu_ratio, distinct_cpu_quartiles, distinct_kib, (distinct_kib - kib) * 1024 / distinct_records, kib))
  row("`--check` of a million names crafted against a fixed hash, of a million plain ones (" rounds_of_check " rounds): CPU", sprintf("%.3f s, %.3f s", crafted_cpu, plain_cpu))
  row("`--check`: instructions a byte, peak memory", sprintf("%s, %d KiB (%d records, %d lines reported)", check_ins, check_kib, records, reported))
  row("`--check` of a list of 1 GB: peak memory", big_check)
}'
