# Ten million empty lines, then a record: the line reader compacts its
# buffer as it goes, so memory stays small whatever the list's size.
settings $'[Server]\r\nList File=list.lst\r\n'
head -c 10000000 /dev/zero | tr '\0' '\n' >"$CWD/list.lst"
printf 'FT>.txt>text/plain>' >>"$CWD/list.lst"
run --peak-memory
expect_one_file_type_converted
expect_peak_memory_at_most 4096
