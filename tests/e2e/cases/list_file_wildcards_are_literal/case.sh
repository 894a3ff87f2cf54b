# On Linux a name is not a pattern: "*.lst" names no file here.
settings $'[Server]\r\nList File=*.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files list.lst
