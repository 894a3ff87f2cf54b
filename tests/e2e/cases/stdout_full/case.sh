# Standard output is a character device that takes nothing: as with a
# console, every line goes out at once, so the banner itself fails and the
# list is never converted.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run --stdout=/dev/full
expect_exit 1
expect_stdout
expect_stderr_report "I/O error 112."
expect_files list.lst
