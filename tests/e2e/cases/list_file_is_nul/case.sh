# The device NUL is no list file.
settings $'[Server]\r\nList File=NUL\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files
