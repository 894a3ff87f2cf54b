# --help prints the usage, in the run's language, and reads and writes
# nothing: an existing output file stays as it was.
for language in en ru; do
  settings $'[Server]\r\nList File=list.lst\r\n'
  file list.lst $'CS>Site>C:\\www>index.html>\r\n'
  file DUNQ_servers.lst "the list of an earlier run"
  if [[ $language == ru ]]; then
    run LC_ALL=ru_RU.UTF-8 -- --check --help
  else
    run -- --help
  fi
  expect_exit 0
  expect_stdout_usage $language
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
  expect_file DUNQ_servers.lst "the list of an earlier run"
done
