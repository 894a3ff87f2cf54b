# No YARB.INI in the Windows directory: five lines, no output file.
run
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files
