# WINDIR may end with separators; they are not doubled into the path.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst
run "WINDIR=$WINDOWS_DIR///"
expect_exit 0
expect_stdout_converted 0 0 0 0
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
