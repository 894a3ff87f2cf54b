# The last write-out, of the text gathered after the last block, passes the
# file-size limit: it is made before the summary, so the run ends with the
# report and never says the file was created; the file holds exactly the
# bytes that fit.
settings $'[Server]\r\nList File=small.lst\r\n'
for ((i = 0; i < 500; i++)); do printf 'CR>r%d>h>80>p>\r\n' $i; done >"$CWD/small.lst"
for ((i = 0; i < 500; i++)); do
  printf 'Create Redirect : r%d :\r\nTarget Host : h :\r\nTarget Port : 80 :\r\nTarget Page : /p :\r\n\r\n' $i
done >"$WORK/all.lst"
head -c 4096 "$WORK/all.lst" >"$WORK/fits.lst"
run --file-size-limit=4
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "$FILE_SIZE_LIMIT_REPORT"
expect_files small.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/fits.lst" "$CWD/DUNQ_servers.lst"
