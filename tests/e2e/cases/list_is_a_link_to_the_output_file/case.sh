settings $'[Server]\r\nList File=link.lst\r\n'
file DUNQ_servers.lst $'FT>.txt>text/plain>\r\n'
ln -s DUNQ_servers.lst "$CWD/link.lst"
run
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "I/O error 32."
expect_files DUNQ_servers.lst link.lst
expect_file DUNQ_servers.lst $'FT>.txt>text/plain>\r\n'
