# No standard output at all: the banner fails with the text file layer's 105.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst
run --stdout=closed
expect_exit 1
expect_stdout
expect_stderr_report "I/O error 105."
expect_files list.lst
