#!/usr/bin/env bash
# reader_goes_between_writes.sh PROGRAM
# `--check | head -1` on a long list whose only finding is its first line:
# the check ends quietly (exit 1, nothing on standard error) at its next
# read of the list after the reader has gone, not at the list's end, where
# it would have written its next line. Each read is slowed (strace), so
# that reading the whole list would take seconds; the reads of blocks are
# counted.
source "$(dirname "$0")/scratch_with_strace.sh"
{
  printf 'SC>first>C:\\s>i.htm>\r\n'
  seq 1 400000 | sed 's/.*/CS>s&>C:\\s>i.htm>\r/'
} >"$work/cwd/list.lst"
blocks_in_list=$(($(stat -c %s "$work/cwd/list.lst") / 262144))
mkfifo "$work/pipe"
# The reader takes the lines up to the first finding's, then goes.
(
  while IFS= read -r line; do
    [[ $line == list.lst:1:* ]] && break
  done
) <"$work/pipe" &
reader=$!
cd "$work/cwd"
status=0
WINDIR=$work/windows strace -qq -o "$work/trace" -e trace=read -e signal=none \
  -e inject=read:delay_exit=50000 "$program" --check >"$work/pipe" 2>"$work/stderr" || status=$?
wait $reader
# (A read fills the buffer less the line that the last one cut.)
blocks_read=$(awk '$1 ~ /^read\(/ && $(NF - 1) > 200000 { ++n } END { print n + 0 }' "$work/trace")

failed=0
if ((status != 1)) || [[ -s $work/stderr ]]; then
  echo "FAIL: exit code $status, standard error:" >&2
  cat "$work/stderr" >&2
  failed=1
fi
if ((blocks_read * 2 > blocks_in_list)); then
  echo "FAIL: $blocks_read of the list's $blocks_in_list blocks read: the check went on after its reader went" >&2
  failed=1
fi
((failed == 0)) && echo "ended after $blocks_read of the list's $blocks_in_list blocks"
exit $failed
