# A relative list file name is found in the current directory, not beside
# the settings file.
settings $'[Server]\r\nList File=list.lst\r\n'
printf 'FT>.txt>text/plain>\r\n' >"$WINDOWS_DIR/list.lst"
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files
