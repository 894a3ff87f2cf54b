# A directory named YARB.INI is no settings file.
mkdir "$WINDOWS_DIR/YARB.INI"
run
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files
