# On Windows a name with wildcards is found when the first file it matches
# exists, but cannot be opened: the run ends with the system's error.
settings $'[Server]\r\nList File=*.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "I/O error 123."
expect_files list.lst
