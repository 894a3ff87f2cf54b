# Another program holds the list file open for writing: it cannot be opened
# for reading, and no output file is created.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
mkfifo "$WORK/hold_input"
"${EMULATOR[@]}" "$(dirname "$PROGRAM")/hold_open.exe" "$CWD/list.lst" \
  <"$WORK/hold_input" >"$WORK/hold_output" &
exec 7>"$WORK/hold_input"
for ((tries = 0; tries < 200; tries++)); do
  grep -q ready "$WORK/hold_output" && break
  sleep 0.05
done
run
exec 7>&-
wait
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "I/O error 32."
expect_files list.lst
