# Writes that take fewer bytes than they are given, as a pipe or a slow
# device may: the program writes the rest from where each stopped, and the
# output file is exactly that of a run whose writes take everything. The
# list fills the first read, so that where a second thread pays (Linux on
# two processors) the writes are made on it.
settings $'[Server]\r\nList File=list.lst\r\n'
for ((i = 0; i < 600; i++)); do
  cat "$CASE_DIR/../../../../examples/yarb.lst"
  printf '\r\n' # (the example's last line has no line break)
done >"$CWD/list.lst"
for ((i = 0; i < 600; i++)); do
  cat "$CASE_DIR/../example_list/expected.lst"
done >"$WORK/expected.lst"
# 4097: never a whole page, so every write of a block stops inside one;
# all-but-one: every write leaves exactly its last byte to write again.
for short_write in 4097 all-but-one; do
  rm -f "$CWD/DUNQ_servers.lst"
  run "LD_PRELOAD=${YARB2DUNQ_SHORT_WRITES_LIBRARY:?}" YARB2DUNQ_SHORT_WRITE=$short_write
  expect_exit 0
  expect_stdout_converted 1800 1200 600 3000
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
  compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
done
