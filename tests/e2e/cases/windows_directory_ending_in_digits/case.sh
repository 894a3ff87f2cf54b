# A Windows directory whose name ends in a digit, even 0, is taken whole:
# only separators at its end are dropped.
for name in win0 win10 w9; do
  mkdir -p "$WORK/$name"
  printf '[Server]\r\nList File=list.lst\r\n' >"$WORK/$name/YARB.INI"
done
file list.lst $'CR>r>h>80>p>\r\n'
for windows in "$WORK/win0" "$WORK/win10" "$WORK/w9/"; do
  rm -f "$CWD/DUNQ_servers.lst"
  run "WINDIR=$windows"
  expect_exit 0
  expect_stdout_converted 0 1 0 0
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
done
