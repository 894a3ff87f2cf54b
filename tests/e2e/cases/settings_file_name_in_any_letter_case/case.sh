# The settings file is found in any letter case, as Windows finds it: a
# yarb.ini copied from a Windows folder is YARB.INI.
printf '[Server]\r\nList File=list.lst\r\n' >"$WINDOWS_DIR/yarb.ini"
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_exit 0
expect_stdout_converted 0 0 0 1
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
