# The settings file's name is YARB.INI, exactly.
printf '[Server]\nList File=list.lst\n' >"$WINDOWS_DIR/yarb.ini"
file list.lst
run
expect_exit 0
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..."
expect_stderr_empty
expect_files list.lst
