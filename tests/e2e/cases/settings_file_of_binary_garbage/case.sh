# A settings file of binary garbage (the program itself) names no list file.
cp "$PROGRAM" "$WINDOWS_DIR/YARB.INI"
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files
