# The settings name the output file as the list: creating it while it is
# open for reading fails as a sharing violation, and the list is kept whole.
settings $'[Server]\r\nList File=DUNQ_servers.lst\r\n'
file DUNQ_servers.lst $'FT>.txt>text/plain>\r\n'
run
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "I/O error 32."
expect_files DUNQ_servers.lst
expect_file DUNQ_servers.lst $'FT>.txt>text/plain>\r\n'
