# A fault far into a long line is found from the report: its column is
# given, and the line is shown around it, with "..." on each side where it
# is cut.
settings $'[Server]\r\nList File=long.lst\r\n'
host=$(printf 'h%.0s' {1..200})
page=$(printf 'p%.0s' {1..200})
file long.lst "CR>r>$host>eighty>$page>"$'\r\n'
run -- --check
expect_exit 3
expect_stderr_empty
expect_files long.lst
expect_stdout_checked long.lst 0 1 0 0 0 \
  "long.lst:1:207: the port \"eighty\" is not a number from 1 to 65535: ...${host:0:32}>eighty>${page:0:60}..." \
  -- 'lines with a port not from 1 to 65535 - 1'
