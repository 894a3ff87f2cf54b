# A Ctrl-Z at the start ends the list before any line.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'\x1aFT>.txt>text/plain>\r\n'
run
expect_exit 0
expect_stdout_converted 0 0 0 0
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst ''
