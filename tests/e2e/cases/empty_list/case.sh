# An empty list gives an empty output file and four counts of 0; an existing
# output file is emptied.
settings $'[Server]\r\nList File=empty.lst\r\n'
file empty.lst
file DUNQ_servers.lst 'an older list'
run
expect_exit 0
expect_stdout_converted 0 0 0 0
expect_stderr_empty
expect_files empty.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst ''
