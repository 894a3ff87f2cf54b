# Standard output is a console (a terminal under Wine): every line is
# written at once. The console adds its own control sequences, so the text
# is looked for in what it shows.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
script -qefc "cd '$CWD' && $(printf '%q ' "${EMULATOR[@]}" "$PROGRAM")" /dev/null \
  </dev/null >"$WORK/console" 2>"$WORK/stderr"
EXIT_CODE=$?
expect_exit 0
STATED+=(stdout)
for line in "YARB to DUNQ List File Convertor" "Yarb.Lst Found..." "file types - 1"; do
  grep -qF "$line" "$WORK/console" || fail "the console does not show [$line]"
done
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
