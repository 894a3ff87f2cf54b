# Standard output is a pipe that its reader has closed: no death by SIGPIPE,
# but the report and exit code 1 when the text goes out at the end.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
mkfifo "$WORK/pipe"
exec 8<>"$WORK/pipe" 9>"$WORK/pipe"
exec 8<&-
run --stdout=fd:9
exec 9>&-
expect_exit 1
expect_stdout
if [[ $TARGET == windows ]]; then
  # Wine reports a pipe without reader as 233 where Windows gives 232.
  expect_stderr_report "I/O error 233."
else
  expect_stderr_report "I/O error 232."
fi
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
