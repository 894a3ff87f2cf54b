# Only Russian as used in Russia gets the Russian messages.
run LANG=ru_MD.UTF-8
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files
