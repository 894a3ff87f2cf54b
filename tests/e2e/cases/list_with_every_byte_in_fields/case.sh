# Fields hold every byte but the line breaks, Ctrl-Z and '>': all are
# copied as they are, the zero byte included; only the trimmed ends go.
bytes() {
  local value
  for ((value = 0; value < 256; value++)); do
    case $value in 10 | 13 | 26 | 62) continue ;; esac
    printf "\\$(printf '%03o' $value)"
  done
}
above_blank() { bytes | tail -c +31; } # what trimming leaves: bytes from 0x21
settings $'[Server]\r\nList File=list.lst\r\n'
{
  printf 'CR>'; bytes; printf '>'; bytes; printf '>'; bytes; printf '>'; bytes; printf '>\r\n'
  printf 'FT>'; bytes; printf '>'; bytes; printf '\r\n'
} >"$CWD/list.lst"
{
  printf 'Create Redirect : '; above_blank; printf ' :\r\n'
  printf 'Target Host : '; above_blank; printf ' :\r\n'
  printf 'Target Port : '; above_blank; printf ' :\r\n'
  printf 'Target Page : /'; above_blank; printf ' :\r\n\r\n'
  printf 'File Type : '; bytes; printf ':'; bytes; printf '\r\n\r\n'
} >"$WORK/expected.lst"
run
expect_exit 0
expect_stdout_converted 0 1 0 1
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
