settings $'[Server]\r\nList File='"$(head -c 100000 /dev/zero | tr '\0' 'n')"$'\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files
