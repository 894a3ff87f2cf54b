# One record of each kind gives 5 + 5 + 6 + 2 lines; the last is empty.
settings $'[Server]\r\nList File=yarb.lst\r\n'
case_file yarb.lst
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..." \
  "DUNQ_servers.lst created..." "" "Founded:" "" \
  "Servers - 1" "Redirects - 1" "Frames - 1" "file types - 1"
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file_as DUNQ_servers.lst expected.lst
