# A FIFO is no list file: it is not found, and nothing waits for a writer.
settings $'[Server]\r\nList File=list.lst\r\n'
mkfifo "$CWD/list.lst"
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files list.lst
