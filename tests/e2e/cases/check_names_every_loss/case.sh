# --check reads the list as a conversion would, writes no file (an existing
# output file stays byte for byte), and names every line that the
# conversion would skip, cut, empty or write oddly, with its number, in the
# order of the list; it ends with the counts that a run would print and
# exit code 3. The list is written as an administrator writes one: CR LF,
# lowercase tags, blank lines, comments, typos.
settings $'[Server]\r\nList File=yarb.lst\r\n'
case_file yarb.lst
file DUNQ_servers.lst "the list of an earlier run"
run -- --check
expect_exit 3
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst "the list of an earlier run"
expect_stdout_checked yarb.lst 9 3 2 3 \
  'yarb.lst:1: skipped: the line has no ">": ; The sites of the old server, saved by Notepad' \
  'yarb.lst:4: skipped: "SC" is not CS, CR, CF or FT: SC>stats>C:\www\stats>index.html>' \
  'yarb.lst:7: skipped: "RC" is not CS, CR, CF or FT: RC>old>old.example.net>80>index.html>' \
  'yarb.lst:8: skipped: "CR:download" is not CS, CR, CF or FT: CR:download>files.example.net>80>get.html>' \
  'yarb.lst:9: "index.html" has no closing ">": Start Page will be empty: CS>billing>D:\inetpub\billing>index.html' \
  'yarb.lst:10: "D:\inetpub\legacy" has no closing ">": Root Drive, Root Directory and Start Page will be empty: CS>legacy>D:\inetpub\legacy' \
  'yarb.lst:11: the record has 0 of its 3 fields: Create Server, Root Drive, Root Directory and Start Page will be empty: CS>' \
  'yarb.lst:12: the page "/board/index.php" begins with "/", so it is written "//board/index.php": CR>board>board.example.net>80>/board/index.php>' \
  'yarb.lst:13: the port "eighty" is not a number from 1 to 65535: CR>radio>radio.example.net>eighty>live.html>' \
  'yarb.lst:15: the name "main" is taken by the server at line 2: CS>main>E:\mirror>index.html>' \
  'yarb.lst:16: the root path "intranet" has no drive letter or \\server\share: Root Drive will be empty: CS>intranet>intranet>default.htm>' \
  'yarb.lst:17: the start page "\index.html" begins with "\", so it is written "\\index.html": CS>docs>C:\docs>\index.html>' \
  'yarb.lst:18: fields past the 3 it takes are ignored: "old>": CS>extra>C:\x>i.htm>old>' \
  'yarb.lst:19: text after the last ">" is dropped: "; the old title": CF>maps>maps.example.net>80>map.html>Maps> ; the old title' \
  'yarb.lst:21: skipped: "TF" is not CS, CR, CF or FT: TF>.zip>application/zip>' \
  'yarb.lst:22: skipped: "F T" is not CS, CR, CF or FT: F T>.svg>image/svg+xml>' \
  'yarb.lst:23: skipped: the line has no ">": FT .ico image/x-icon' \
  'yarb.lst:24: text after the last ">" is kept in the file type: "; plain text": FT>.txt>text/plain>   ; plain text' \
  'yarb.lst:25: skipped: "FTP" is not CS, CR, CF or FT: FTP>.bin>application/octet-stream>' \
  'yarb.lst:26: skipped: "CSS" is not CS, CR, CF or FT: CSS>.css>text/css>' \
  'yarb.lst:27: the name ".HTML" is taken by the file type at line 20: ft>.HTML>text/html>'

# The conversion of the same list counts the same records.
run
expect_exit 0
expect_stdout_converted 9 3 2 3
