#!/usr/bin/env bash
# report_to_a_pipe.sh PROGRAM
# --check writes each line of its report at once to a pipe, so that `more`
# shows the first finding while the rest of the list is read: one write a
# report line. To a file it writes in blocks, as the conversion does.
source "$(dirname "$0")/scratch_with_strace.sh"
for ((i = 0; i < 3000; i++)); do printf 'SC>s%d>C:\\s>i.htm>\r\n' $i; done >"$work/cwd/list.lst"

# writes_of_report TRACE: how many writes to standard output carry report
# lines.
writes_of_report() {
  grep -E '^write\(1, ' "$1" | grep -c 'list\.lst:' || true
}

cd "$work/cwd"
WINDIR=$work/windows strace -o "$work/pipe.trace" -e trace=write -e signal=none -s 1000 \
  "$program" --check | cat >"$work/piped" || true
reported=$(grep -a -c '^list\.lst:' "$work/piped" || true)
writes=$(writes_of_report "$work/pipe.trace")
WINDIR=$work/windows strace -o "$work/file.trace" -e trace=write -e signal=none -s 0 \
  "$program" --check >"$work/filed" || true
file_writes=$(grep -c -E '^write\(1, ' "$work/file.trace" || true)

failed=0
if ((reported != 3000)); then
  echo "FAIL: $reported lines reported through the pipe, not 3000" >&2
  failed=1
fi
if ((writes != 3000)); then
  echo "FAIL: $writes writes to the pipe carried report lines, not one a line (3000)" >&2
  failed=1
fi
if ((file_writes > 10)); then
  echo "FAIL: $file_writes writes to a file, not a few blocks" >&2
  failed=1
fi
if ! cmp -s "$work/piped" "$work/filed"; then
  echo "FAIL: the report through the pipe differs from the one in the file" >&2
  failed=1
fi
# A list that fills the reader's first read (256 KiB) has its report
# written to a file on a second thread, where one pays: the same bytes as
# through the pipe, the repeats of its names reported the quick way.
for ((i = 0; i < 20000; i++)); do printf 'CS>s%d>C:\\s>i.htm>\r\n' $((i % 5000)); done \
  >"$work/cwd/list.lst"
status=0
WINDIR=$work/windows "$program" --check | cat >"$work/piped" || status=$?
WINDIR=$work/windows "$program" --check >"$work/filed" || status=$?
large_reported=$(grep -a -c '^list\.lst:' "$work/filed" || true)
if ((status != 3 || large_reported != 15000)); then
  echo "FAIL: exit code $status and $large_reported lines reported on the large list, not 3 and 15000" >&2
  failed=1
fi
if ! cmp -s "$work/piped" "$work/filed"; then
  echo "FAIL: the large list's report through the pipe differs from the one in the file" >&2
  failed=1
fi
((failed == 0)) && echo "one write a report line to a pipe, $file_writes to a file"
exit $failed
