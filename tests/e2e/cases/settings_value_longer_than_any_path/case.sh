# A value longer than any path names no file: nothing is converted.
settings $'[Server]\r\nList File='"$(head -c 100000 /dev/zero | tr '\0' 'n')"$'\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files

# The check says why no list is named.
run -- --check
expect_exit 3
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
  "No Yarb.Lst Found..." \
  'List file: not named ("List File" of section [Server] is longer than any file name)'
expect_stderr_empty
expect_files
