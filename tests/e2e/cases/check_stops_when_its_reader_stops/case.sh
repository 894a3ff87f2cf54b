# --check | head -1: the reader takes the first line and goes. The check
# ends at the next line it writes, quietly: exit code 1, no report on
# standard error (the conversion itself reports a pipe without reader).
settings $'[Server]\r\nList File=list.lst\r\n'
for ((i = 0; i < 20000; i++)); do printf 'SC>s%d>C:\\s>i.htm>\r\n' $i; done >"$CWD/list.lst"
mkfifo "$WORK/pipe"
head -n 1 <"$WORK/pipe" >"$WORK/head" &
reader=$!
run --stdout="$WORK/pipe" -- --check
wait $reader
expect_exit 1
expect_stdout
expect_stderr_empty
expect_files list.lst
[[ $(cat "$WORK/head") == $'\r' ]] || fail "the reader did not get the banner's first line"
