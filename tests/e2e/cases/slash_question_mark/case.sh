# "/?" asks the Windows program for help, as Windows tools take it, and it
# converts nothing. To the Linux program it is an argument like any other,
# ignored: the run converts.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'CS>Site>C:\\www>index.html>\r\n'
file DUNQ_servers.lst "the list of an earlier run"
run -- "/?"
expect_exit 0
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
if [[ $TARGET == windows ]]; then
  expect_stdout_usage en
  expect_file DUNQ_servers.lst "the list of an earlier run"
else
  expect_stdout_converted 1 0 0 0
  expect_file DUNQ_servers.lst $'Create Server :Site :\r\nRoot Drive : C :\r\nRoot Directory : \\www :\r\nStart Page : \\index.html :\r\n\r\n'
fi
