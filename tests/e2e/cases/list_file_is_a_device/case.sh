# A device is no list file: /dev/zero would never end.
settings $'[Server]\r\nList File=/dev/zero\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files
