# Standard output is a console (a pseudo-terminal; Wine's console under
# Wine): every line is written at once, each with its room for the line
# break.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run --stdout=console
expect_exit 0
expect_console_shows "" "YARB to DUNQ List File Convertor" "Yarb.Lst Found..." "file types - 1"
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
