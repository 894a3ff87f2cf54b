# An argument that the program does not take ends the run before anything
# is read or written: it is named on standard error with the usage, the exit
# code is 2, and an existing output file stays byte for byte. A list's path
# given as an argument is refused too, not quietly replaced by the one that
# YARB.INI names.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'CS>Site>C:\\www>index.html>\r\n'
file DUNQ_servers.lst "the list of an earlier run"
# Under Wine each run costs a second: the Windows programs take a few.
arguments=(-h /h /help '-?' --HELP -v /v 'C:\YARB\other.lst' "--check=1" $'\e[2J')
if [[ $TARGET == windows ]]; then
  arguments=(-h /h --HELP 'C:\YARB\other.lst' $'\e[2J')
fi
for argument in "${arguments[@]}"; do
  run -- --check "$argument"
  expect_exit 2
  expect_stdout
  shown=${argument//$'\e'/^[}
  expect_stderr_refused en "$shown"
  expect_files list.lst DUNQ_servers.lst
  expect_file DUNQ_servers.lst "the list of an earlier run"
done
run LC_ALL=ru_RU.UTF-8 -- -h
expect_exit 2
expect_stdout
expect_stderr_refused ru -h
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst "the list of an earlier run"
