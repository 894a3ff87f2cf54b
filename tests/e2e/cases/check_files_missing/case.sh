# When --check finds no settings file, or no list file, it says where it
# looked, in full, creates nothing, and exits with 3: a check that could
# not read the list has not passed.
run -- --check
expect_exit 3
expect_stderr_empty
expect_files
expect_stdout "$BANNER_EN" "No Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN"

settings $'[Server]\r\nList File=\r\n'
run -- --check
expect_exit 3
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
  "No Yarb.Lst Found..." \
  'List file: not named ("List File" of section [Server] is missing or empty)'

# A relative name is taken from the current folder, which the full path
# makes plain.
settings $'[Server]\r\nList File=yarb.lst\r\n'
run -- --check
expect_exit 3
expect_files
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
  "No Yarb.Lst Found..." "List file: $(shown_path "$CWD/yarb.lst")"
