# Standard output is a console (a pseudo-terminal; Wine's console under
# Wine): every line is written at once, each with its room for the line
# break. The console adds its own control sequences, so the text is looked
# for in what it shows.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
run --stdout=console
expect_exit 0
STATED+=(stdout)
for line in "YARB to DUNQ List File Convertor" "Yarb.Lst Found..." "file types - 1"; do
  grep -qF "$line" "$WORK/console" || fail "the console does not show [$line]"
done
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
