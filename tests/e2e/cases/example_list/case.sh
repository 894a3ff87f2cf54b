# The sample of examples/, as the demo and README show it.
examples=$CASE_DIR/../../../../examples
cp "$examples/windows/YARB.INI" "$WINDOWS_DIR/YARB.INI"
cp "$examples/yarb.lst" "$CWD/yarb.lst"
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..." \
  "DUNQ_servers.lst created..." "" "Founded:" "" \
  "Servers - 3" "Redirects - 3" "Frames - 1" "file types - 5"
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file_as DUNQ_servers.lst expected.lst
