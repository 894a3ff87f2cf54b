# The output file cannot be created in a write-protected current directory.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'FT>.txt>text/plain>\r\n'
chmod a-w "$CWD"
run --unprivileged
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "File access denied."
expect_files yarb.lst
