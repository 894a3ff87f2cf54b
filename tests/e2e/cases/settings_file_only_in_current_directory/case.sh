# The current directory is not searched for the settings file.
file YARB.INI $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files YARB.INI list.lst
