# --check reads the list as a conversion would, writes no file (an existing
# output file stays byte for byte), and names every line that the
# conversion would skip, cut, empty or write oddly, with its number, in the
# order of the list and with what the output writes instead; it ends with
# the counts that a run would print, the comments, the lines reported and
# the lines by reason, and exit code 3. The list is written as an
# administrator writes one: CR LF, lowercase tags, blank lines, comments,
# typos, and values that DUNQ's list cannot hold as they stand.
settings $'[Server]\r\nList File=yarb.lst\r\n'
case_file yarb.lst
file DUNQ_servers.lst "the list of an earlier run"
run -- --check
expect_exit 3
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst "the list of an earlier run"
expect_stdout_checked yarb.lst 16 5 3 7 2 \
  'yarb.lst:4:1: skipped: "SC" is not CS, CR, CF or FT: SC>stats>C:\www\stats>index.html>' \
  '  mend: CS>stats>C:\www\stats>index.html>' \
  'yarb.lst:7:1: skipped: "RC" is not CS, CR, CF or FT: RC>old>old.example.net>80>index.html>' \
  '  mend: CR>old>old.example.net>80>index.html>' \
  'yarb.lst:8:1: skipped: "CR:download" is not CS, CR, CF or FT: CR:download>files.example.net>80>get.html>' \
  'yarb.lst:9:31: "index.html" has no closing ">": Start Page will be "\": CS>billing>D:\inetpub\billing>index.html' \
  '  mend: CS>billing>D:\inetpub\billing>index.html>' \
  'yarb.lst:10:11: "D:\inetpub\legacy" has no closing ">": Root Drive and Root Directory will be empty, Start Page will be "\": CS>legacy>D:\inetpub\legacy' \
  'yarb.lst:11:4: the record has 0 of its 3 fields: Create Server, Root Drive and Root Directory will be empty, Start Page will be "\": CS>' \
  'yarb.lst:12:31: the page "/board/index.php" begins with "/", so it is written "//board/index.php": CR>board>board.example.net>80>/board/index.php>' \
  '  mend: CR>board>board.example.net>80>board/index.php>' \
  'yarb.lst:13:28: the port "eighty" is not a number from 1 to 65535: CR>radio>radio.example.net>eighty>live.html>' \
  'yarb.lst:15:4: the name "main" is taken by the server at line 2: CS>main>E:\mirror>index.html>' \
  'yarb.lst:16:13: the root path "intranet" has no drive letter or \\server\share: Root Drive will be empty, Root Directory "intranet": CS>intranet>intranet>default.htm>' \
  'yarb.lst:17:17: the start page "\index.html" begins with "\", so it is written "\\index.html": CS>docs>C:\docs>\index.html>' \
  '  mend: CS>docs>C:\docs>index.html>' \
  'yarb.lst:18:21: fields past the 3 it takes are ignored: "old>": CS>extra>C:\x>i.htm>old>' \
  'yarb.lst:19:44: text after the last ">" is dropped: "; the old title": CF>maps>maps.example.net>80>map.html>Maps> ; the old title' \
  'yarb.lst:21:1: skipped: "TF" is not CS, CR, CF or FT: TF>.zip>application/zip>' \
  '  mend: FT>.zip>application/zip>' \
  'yarb.lst:22:1: skipped: "F T" is not CS, CR, CF or FT: F T>.svg>image/svg+xml>' \
  '  mend: FT>.svg>image/svg+xml>' \
  'yarb.lst:23:1: skipped: text, not a record (no ">"); begin it with ";" to make it a comment: FT .ico image/x-icon' \
  'yarb.lst:24:20: text after the last ">" is kept in the file type: "   ; plain text": FT>.txt>text/plain>   ; plain text' \
  'yarb.lst:25:1: skipped: "FTP" is not CS, CR, CF or FT: FTP>.bin>application/octet-stream>' \
  'yarb.lst:26:1: skipped: "CSS" is not CS, CR, CF or FT: CSS>.css>text/css>' \
  'yarb.lst:27:4: the name ".HTML" is taken by the file type at line 20: ft>.HTML>text/html>' \
  'yarb.lst:29:4: the name is empty: Create Server will be written empty: CS>>C:\Inetpub\noname>index.html>' \
  'yarb.lst:30:11: the host is empty: Target Host will be written empty: CR>nohost>>80>index.html>' \
  'yarb.lst:31:4: the file type is empty: File Type will be ":"; the MIME type is empty: File Type will be ":": FT>>' \
  'yarb.lst:32:25: the start page is empty: Start Page will be "\": CS>blog>C:\Inetpub\blog>>' \
  'yarb.lst:33:4: the name "^Iintranet2^I" begins and ends with blanks, which are written: CS>^Iintranet2^I>C:\i>i>' \
  '  mend: CS>intranet2>C:\i>i>' \
  'yarb.lst:34:7: the name "nul^@name" holds a control byte, which is written: CR>nul^@name>h.example.net>80>p>' \
  'yarb.lst:35:26: the page "p^[[2J" holds a control byte, which is written: CF>cls>h.example.net>80>p^[[2J>t>' \
  'yarb.lst:36:9: the name "docs2 " ends with a blank, which is written: CS>docs2 >C:\d>i>' \
  '  mend: CS>docs2>C:\d>i>' \
  'yarb.lst:37:8: the root path "\\nas01" is not \\server\share: Root Drive will be "\", Root Directory "nas01": CS>nas>\\nas01>i>' \
  'yarb.lst:38:8: the root path "\\" is not \\server\share: Root Drive will be "\", Root Directory "": CS>unc>\\>i>' \
  'yarb.lst:39:10: the root path "1:\www" begins with "1:", which is not a drive letter: Root Drive will be "1", Root Directory "\www": CS>digit>1:\www>i>' \
  'yarb.lst:40:14: a Ctrl-Z ends the line'\''s text; the rest of the line is not read: FT>.a>text/a>' \
  'yarb.lst:41:14: a Ctrl-Z ends the line'\''s text; the rest of the line is not read: FT>.b>text/b>' \
  -- \
  'lines skipped, tag not CS, CR, CF or FT - 7' \
  'lines skipped, text without ">" - 1' \
  'lines with fields missing - 1' \
  'lines with a field not closed by ">" - 2' \
  'lines with fields past those taken - 1' \
  'lines with text after the last ">" dropped - 1' \
  'lines with text after the last ">" kept in a file type - 1' \
  'lines with a value written empty - 4' \
  'lines with a control byte in a value - 2' \
  'lines with blanks at a name'\''s ends - 2' \
  'lines with a root path without a drive - 4' \
  'lines with a port not from 1 to 65535 - 1' \
  'lines with a page that begins with "\" or "/" - 2' \
  'lines with a name taken before - 2' \
  'lines cut by a Ctrl-Z - 2'

# The conversion of the same list counts the same records.
run
expect_exit 0
expect_stdout_converted 16 5 3 7
