# One line of 256 MiB without a line break converts whole.
settings $'[Server]\r\nList File=list.lst\r\n'
{ printf 'FT>'; head -c 268435456 /dev/zero | tr '\0' 'x'; } >"$CWD/list.lst"
{ printf 'File Type : '; head -c 268435456 /dev/zero | tr '\0' 'x'; printf '\r\n\r\n'; } \
  >"$WORK/expected.lst"
run
expect_exit 0
expect_stdout_converted 0 0 0 1
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
