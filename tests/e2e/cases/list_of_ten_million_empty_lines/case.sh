# Ten million empty lines, then a record: the line reader compacts its
# buffer as it goes, so memory stays small whatever the list's size.
settings $'[Server]\r\nList File=list.lst\r\n'
head -c 10000000 /dev/zero | tr '\0' '\n' >"$CWD/list.lst"
printf 'FT>.txt>text/plain>' >>"$CWD/list.lst"
run --peak-memory
expect_exit 0
expect_stdout_converted 0 0 0 1
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
expect_peak_memory_at_most 4096
