# The sample of examples/, as the demo and README show it.
examples=$CASE_DIR/../../../../examples
cp "$examples/windows/YARB.INI" "$WINDOWS_DIR/YARB.INI"
cp "$examples/yarb.lst" "$CWD/yarb.lst"
run
expect_exit 0
expect_stdout_converted 3 2 1 5
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file_as DUNQ_servers.lst expected.lst
