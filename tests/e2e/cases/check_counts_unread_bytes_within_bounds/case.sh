# After a Ctrl-Z that ends the list, the check counts the bytes that the
# conversion does not read, but stops counting past 64 MiB and says "or
# more": a list that goes on for ever is never read to its end. (A sparse
# file of 100 MiB, after a Ctrl-Z line with text on it.)
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.a>b/c>\r\n\x1a more\r\n'
truncate -s 100M "$CWD/list.lst"
run -- --check
expect_exit 3
expect_stderr_empty
expect_files list.lst
counted=$(sed -n 's/.*bytes after it not read: \([0-9]*\) or more: .*/\1/p' "$WORK/stdout")
if [[ -z $counted ]] || ((counted < 64 * 1024 * 1024 || counted >= 100 * 1024 * 1024)); then
  fail "counted [$counted] bytes, not 64 MiB or more and less than the file"
fi
expect_stdout_checked list.lst 0 0 0 1 0 \
  "list.lst:2:1: a Ctrl-Z at the start of the line ends the list; bytes after it not read: $counted or more: ^Z more" \
  -- "lines with a Ctrl-Z ending the list early - 1"
