# The output file cannot be created: the found messages are printed, then
# the report.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'FT>.txt>text/plain>\r\n'
mkdir "$CWD/DUNQ_servers.lst"
run
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "File access denied."
expect_files yarb.lst DUNQ_servers.lst
