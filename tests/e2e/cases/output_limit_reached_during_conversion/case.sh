# The output file reaches the file-size limit part way through the list:
# the report says so, and the file holds exactly the bytes that fit.
settings $'[Server]\r\nList File=big.lst\r\n'
for ((i = 0; i < 20000; i++)); do printf 'FT>.e%d>t/%d>\r\n' $i $i; done >"$CWD/big.lst"
for ((i = 0; i < 20000; i++)); do printf 'File Type : .e%d:t/%d:\r\n\r\n' $i $i; done >"$WORK/all.lst"
head -c 65536 "$WORK/all.lst" >"$WORK/fits.lst"
run --file-size-limit=64
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "$FILE_SIZE_LIMIT_REPORT"
expect_files big.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/fits.lst" "$CWD/DUNQ_servers.lst"
