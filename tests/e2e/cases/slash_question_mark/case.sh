# "/?" asks the Windows program for help, as Windows tools take it, and it
# converts nothing. To the Linux program it is an argument that it does not
# take: refused, and nothing converted either.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'CS>Site>C:\\www>index.html>\r\n'
file DUNQ_servers.lst "the list of an earlier run"
run -- "/?"
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst "the list of an earlier run"
if [[ $TARGET == windows ]]; then
  expect_exit 0
  expect_stderr_empty
  expect_stdout_usage en
else
  expect_exit 2
  expect_stdout
  expect_stderr_refused en "/?"
fi
