# The list file's name ends at a zero byte in the value, as Windows' profile
# reader gives it; any other control byte is part of the name.
printf '[Server]\r\nList File=list.lst\0junk\r\n' >"$WINDOWS_DIR/YARB.INI"
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_one_file_type_converted
rm "$CWD/DUNQ_servers.lst"

if [[ $TARGET == linux ]]; then
  # (Windows allows no control byte in a file name.)
  settings $'[Server]\r\nList File=a\x01b.lst\r\n'
  file $'a\x01b.lst' $'FT>.gif>image/gif>\r\n'
  run
  expect_exit 0
  expect_stdout_converted 0 0 0 1
  expect_stderr_empty
  expect_files list.lst $'a\x01b.lst' DUNQ_servers.lst
  expect_file DUNQ_servers.lst $'File Type : .gif:image/gif:\r\n\r\n'
  # The check shows the name's control byte as it shows a list's, never
  # raw to the terminal.
  run -- --check
  expect_exit 0
  expect_stdout_checked 'a^Ab.lst' 0 0 0 1 0
  expect_stderr_empty
fi
