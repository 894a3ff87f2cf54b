# Standard output is a file that has reached the file-size limit. Text for a
# file waits in the buffer, so the list is converted; the write-out at the
# end fails, and that is reported instead of being lost with exit code 0.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
head -c 1024 /dev/zero >"$WORK/stdout_file"
run --stdout="$WORK/stdout_file" --append-stdout --file-size-limit=1
expect_exit 1
expect_stdout
expect_stderr_report "$FILE_SIZE_LIMIT_REPORT"
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
[[ $(stat -c %s "$WORK/stdout_file") == 1024 ]] || fail "standard output file changed size"
