# A list of 256 KiB and 13 bytes, more than the reader's first buffer,
# whose last line ends with a CR alone: the byte after that CR lies past the
# bytes read, where an earlier read may have left a line feed. Every record
# is converted once.
settings $'[Server]\r\nList File=list.lst\r\n'
lines=37448
{
  awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "FT>a>\r\n" }'
  printf 'FT>xxxxxxx>\r\nFT>end>\r'
} >"$CWD/list.lst"
[[ $(stat -c %s "$CWD/list.lst") == $((256 * 1024 + 13)) ]]
{
  awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) printf "File Type : a:\r\n\r\n" }'
  printf 'File Type : xxxxxxx:\r\n\r\nFile Type : end:\r\n\r\n'
} >"$WORK/expected.lst"
run
expect_exit 0
expect_stdout_converted 0 0 0 $((lines + 2))
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
