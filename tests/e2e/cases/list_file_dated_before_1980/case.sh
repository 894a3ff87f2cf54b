# A last-write time that a DOS date cannot hold makes the file absent.
settings $'[Server]\r\nList File=old.lst\r\n'
file old.lst $'FT>.txt>text/plain>\r\n'
touch -d '1979-12-31 23:00' "$CWD/old.lst"
run TZ=UTC
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files old.lst
