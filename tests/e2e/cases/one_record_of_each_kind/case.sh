# One record of each kind gives 5 + 5 + 6 + 2 lines; the last is empty.
settings $'[Server]\r\nList File=yarb.lst\r\n'
case_file yarb.lst
run
expect_exit 0
expect_stdout_converted 1 1 1 1
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file_as DUNQ_servers.lst expected.lst
