# A read-only output file is neither emptied nor written.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'FT>.txt>text/plain>\r\n'
file DUNQ_servers.lst 'kept'
chmod a-w "$CWD/DUNQ_servers.lst"
run --unprivileged
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "File access denied."
expect_files yarb.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst 'kept'
