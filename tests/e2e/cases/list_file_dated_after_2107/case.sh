settings $'[Server]\r\nList File=future.lst\r\n'
file future.lst $'FT>.txt>text/plain>\r\n'
touch -d '2108-01-01 01:00' "$CWD/future.lst"
run TZ=UTC
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files future.lst
