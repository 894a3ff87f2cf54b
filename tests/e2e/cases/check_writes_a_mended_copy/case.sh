# --check --mend writes a copy of the list with every sure mend made and
# every other byte as it was (comments, blank lines, CR LF and LF line
# ends, the closing Ctrl-Z), a record that a mail client wrapped joined
# onto one line, says how many lines it mended, and leaves the list as it
# was; the copy checks clean of every finding that had a mend,
# and converts as the mends show.
settings $'[Server]\r\nList File=yarb.lst\r\n'
list=$'; the intranet\r\nSC>stats>C:\\www\\stats>index.html>\r\n\r\nCS>billing>D:\\b>index.html\r\nCR>radio>radio.example.net>+8080>live.html>\nCR>board>h>80>/board/index.php>\r\nCR>dup>h>80>p>\r\ncr>dup>h>81>p>\r\nCF>news>h>80>p>Local \r\nNews and weather>\r\nFT>.txt>text/plain>\r\n\x1A'
file yarb.lst "$list"
run -- --check --mend new.lst
expect_exit 3
expect_stderr_empty
expect_files new.lst yarb.lst
expect_file yarb.lst "$list"
expect_file new.lst $'; the intranet\r\nCS>stats>C:\\www\\stats>index.html>\r\n\r\nCS>billing>D:\\b>index.html>\r\nCR>radio>radio.example.net>8080>live.html>\nCR>board>h>80>board/index.php>\r\nCR>dup>h>80>p>\r\ncr>dup>h>81>p>\r\nCF>news>h>80>p>Local News and weather>\r\nFT>.txt>text/plain>\r\n\x1A'
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
  "Yarb.Lst Found..." "List file: $(shown_path "$CWD/yarb.lst")" \
  'yarb.lst:2:1: skipped: "SC" is not CS, CR, CF or FT: SC>stats>C:\www\stats>index.html>' \
  '  mend: CS>stats>C:\www\stats>index.html>' \
  'yarb.lst:4:17: "index.html" has no closing ">": Start Page will be "\": CS>billing>D:\b>index.html' \
  '  mend: CS>billing>D:\b>index.html>' \
  'yarb.lst:5:28: the port "+8080" is not a number from 1 to 65535: CR>radio>radio.example.net>+8080>live.html>' \
  '  mend: CR>radio>radio.example.net>8080>live.html>' \
  'yarb.lst:6:15: the page "/board/index.php" begins with "/", so it is written "//board/index.php": CR>board>h>80>/board/index.php>' \
  '  mend: CR>board>h>80>board/index.php>' \
  'yarb.lst:8:4: the name "dup" is taken by the redirect at line 7: cr>dup>h>81>p>' \
  'yarb.lst:9:16: "Local" has no closing ">": Frame Title will be empty: CF>news>h>80>p>Local ' \
  '  mend: CF>news>h>80>p>Local News and weather>' \
  "yarb.lst:10:1: skipped: the rest of line 9's record, which a mail client wrapped onto this line; the mend of line 9 joins the two: News and weather>" \
  "" "Founded:" "" "Servers - 1" "Redirects - 4" "Frames - 1" "file types - 1" \
  "comments - 1" "Lines reported - 7" "Lines with a mend - 5" \
  'lines skipped, tag not CS, CR, CF or FT - 1' 'lines with a field not closed by ">" - 2' \
  'lines with a port not from 1 to 65535 - 1' 'lines with a page that begins with "\" or "/" - 1' \
  'lines with a name taken before - 1' 'lines skipped, the rest of a wrapped record - 1' \
  "" "Mended copy: $(shown_path "$CWD/new.lst")" "Lines mended - 5" \
  "The list itself is unchanged: compare the two, then put the copy in its place."

# The copy, checked: only the repeated name is left, which has no mend.
settings $'[Server]\r\nList File=new.lst\r\n'
run -- --check
expect_exit 3
expect_stderr_empty
expect_files new.lst yarb.lst
expect_stdout_checked new.lst 2 4 1 1 1 \
  'new.lst:8:4: the name "dup" is taken by the redirect at line 7: cr>dup>h>81>p>' \
  -- 'lines with a name taken before - 1'
