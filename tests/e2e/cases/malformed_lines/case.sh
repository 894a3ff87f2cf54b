# Malformed lines are never an error: unknown tags are skipped, missing
# fields are empty, extra fields are ignored, CR-only breaks join lines, and
# a 0x1A at the start of a line ends the list.
settings $'[Server]\r\nList File=malformed.lst\r\n'
case_file malformed.lst
run
expect_exit 0
expect_stdout_converted 2 2 0 2
expect_stderr_empty
expect_files malformed.lst DUNQ_servers.lst
expect_file_as DUNQ_servers.lst expected.lst
