#!/usr/bin/env bash
# file_size_limits.sh PROGRAM
# The output file meets the file-size limit (ulimit -f, with nothing
# ignoring the signal that Linux sends) at each stage of writing a list
# whose output goes out in several blocks: inside the first block, inside a
# block followed by another, inside the last block, and inside the text
# written at the end. Each limit runs on one processor, where the blocks
# are written in turn, and on two, where they are written behind on a
# second thread. Every run must end with the report and exit code 1, never
# a signal, and never after "DUNQ_servers.lst created..."; standard output
# must hold the messages before the summary; and the file exactly the first
# bytes of the full output that the limit lets in, the same both ways.
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/windows" "$work/cwd"
printf '[Server]\r\nList File=list.lst\r\n' >"$work/windows/YARB.INI"
# More than the first read of 256 KiB, so that the output is written behind
# where two processors can run it.
for ((i = 0; i < 7500; i++)); do
  printf 'CR>r%d>host%d.example.net>80>page%d.html>\r\n' $i $i $i
done >"$work/cwd/list.lst"

failed=0
fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# convert NAME [LIMIT_KIB CPUS]: one run, its standard output, standard
# error and output file kept as NAME.*.
convert() {
  local name=$1 limit=${2-} cpus=${3-}
  set +e
  (
    cd "$work/cwd"
    rm -f DUNQ_servers.lst
    if [[ -n $limit ]]; then
      ulimit -f "$limit"
    fi
    exec env -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANG -u LANGUAGE "WINDIR=$work/windows" \
      ${cpus:+taskset -c "$cpus"} "$program"
  ) >"$work/$name.stdout" 2>"$work/$name.stderr"
  echo $? >"$work/$name.exit"
  set -e
  mv "$work/cwd/DUNQ_servers.lst" "$work/$name.lst" 2>/dev/null || : >"$work/$name.lst"
}

convert full
[[ $(cat "$work/full.exit") == 0 ]] || { echo "FAIL: the run without a limit failed" >&2; exit 1; }
total=$(stat -c %s "$work/full.lst")
# The table's rows assume blocks of about 256 KiB: three and the text after.
if ((total < 800 * 1024 || total >= 1000 * 1024)); then
  echo "FAIL: the list's output is $total bytes, not the four stages this table needs" >&2
  exit 1
fi
sed -n '/^DUNQ_servers.lst created/q;p' "$work/full.stdout" >"$work/before_summary"

first=$(taskset -pc $$ | sed 's/.*: //; s/[-,].*//')
processors=("$first")
if (($(nproc) >= 2)); then
  processors+=("$(taskset -pc $$ | sed 's/.*: //')")
fi

for limit in 100 300 600 $((total / 1024 - 20)); do
  for cpus in "${processors[@]}"; do
    row="a limit of $limit KiB on processors $cpus"
    convert limited "$limit" "$cpus"
    code=$(cat "$work/limited.exit")
    [[ $code == 1 ]] || fail "$row: exit code $code, expected 1"
    grep -q 'created' "$work/limited.stdout" && fail "$row: the run said the file was created"
    cmp -s "$work/before_summary" "$work/limited.stdout" ||
      fail "$row: standard output is not the messages before the summary"
    if ! sed -n '1{/^Exception EInOutError in module .* at [0-9A-F]\{8\}\.\r$/!q1};2{/^I\/O error 112\.\r$/!q1}' \
      "$work/limited.stderr" || [[ $(wc -l <"$work/limited.stderr") != 3 ]]; then
      fail "$row: the report is not the one for a full disk"
    fi
    cmp -s "$work/limited.lst" <(head -c $((limit * 1024)) "$work/full.lst") ||
      fail "$row: the file is not the first $((limit * 1024)) bytes of the full output"
  done
done

if ((failed)); then
  exit 1
fi
if ((${#processors[@]} < 2)); then
  echo "skipped: one processor only: the runs that write behind did not run"
  exit 77
fi
echo "every limit ended with the report, on one processor and on two"
