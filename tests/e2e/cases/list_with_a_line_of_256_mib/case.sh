# One line of 256 MiB without a line break converts whole, in about 256 MiB
# of memory: the line itself, and no copy of it.
settings $'[Server]\r\nList File=list.lst\r\n'
{ printf 'FT>'; head -c 268435456 /dev/zero | tr '\0' 'x'; } >"$CWD/list.lst"
{ printf 'File Type : '; head -c 268435456 /dev/zero | tr '\0' 'x'; printf '\r\n\r\n'; } \
  >"$WORK/expected.lst"
run --peak-memory
if [[ $TARGET == windows && $WINDOWS_BITS == 32 ]]; then
  # A 32-bit program has 2 GiB of address space, of which Wine takes a part:
  # the line's buffer, which doubles as it grows, finds no room for 512 MiB
  # in one piece. The run says so, and writes nothing.
  expect_exit 1
  expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
  expect_stderr_report "Out of memory." EOutOfMemory
  expect_files list.lst DUNQ_servers.lst
  expect_file DUNQ_servers.lst ""
else
  expect_exit 0
  expect_peak_memory_at_most $((256 * 1024 + 16 * 1024))
  expect_stdout_converted 0 0 0 1
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
  compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
fi
