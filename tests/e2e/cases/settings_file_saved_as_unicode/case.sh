# A YARB.INI saved by Notepad as "Unicode" (UTF-16 with its byte order
# mark, little- or big-endian) is read as Windows' profile functions read
# it.
file list.lst $'FT>.txt>text/plain>\r\n'
for encoding in UTF-16LE UTF-16BE; do
  if [[ $encoding == UTF-16LE ]]; then mark=$'\xff\xfe'; else mark=$'\xfe\xff'; fi
  { printf '%s' "$mark"; printf '[Server]\r\nList File=list.lst\r\n' | iconv -f ASCII -t $encoding; } \
    >"$WINDOWS_DIR/YARB.INI"
  rm -f "$CWD/DUNQ_servers.lst"
  run
  expect_one_file_type_converted
done
