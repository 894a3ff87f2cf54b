# Lines of megabytes, 96 MiB in all, before the section: the value is found.
for ((i = 0; i < 12; i++)); do
  printf 'Filler%d=' $i
  head -c 8388608 /dev/zero | tr '\0' 'v'
  printf '\r\n'
done >"$WINDOWS_DIR/YARB.INI"
printf '[Server]\r\nList File=list.lst\r\n' >>"$WINDOWS_DIR/YARB.INI"
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_one_file_type_converted
