# A settings file that exists but cannot be read is said as such by the
# check, and the report names the error, exit 1: it is not taken for one
# that names no list. The conversion keeps its run: no list found, exit 0.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
chmod 000 "$WINDOWS_DIR/YARB.INI"
run --unprivileged -- --check
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
  "The settings file cannot be read:"
expect_stderr_report "File access denied."
expect_files list.lst

run --unprivileged
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files list.lst
