# No standard output at all: the banner fails with the text file layer's 105,
# before the list is converted.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst
run --stdout=closed
expect_exit 1
expect_stdout
if [[ $TARGET == windows ]]; then
  # Where Windows gives no handle, Wine gives a handle of a file that fails
  # when written (error 6): the text waits in the buffer, and the failure
  # comes at the end of the run.
  expect_stderr_report "I/O error 6."
  expect_files list.lst DUNQ_servers.lst
else
  expect_stderr_report "I/O error 105."
  expect_files list.lst
fi
