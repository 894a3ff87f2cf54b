run LANG=ru_RU.UTF-8 LC_ALL=C
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files
