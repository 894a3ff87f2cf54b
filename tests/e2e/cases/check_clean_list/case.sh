# A list that converts as written: --check reports no line, creates no
# output file, and exits with 0. Blank lines, comments and the Ctrl-Z that
# old editors write at the end of a file are no loss; comments are counted.
settings $'[Server]\r\nList File=clean.lst\r\n'
file clean.lst $'; YARB list of the intranet\r\n# old servers\r\nCS>Main>C:\\www\\main>index.html>\r\n\r\n cr > Shop > shop.example.net > 8080 > catalog.html >\r\n  // TODO: the new shop\r\nCF>Weather>weather.example.net>80>today.html>Weather today>\r\n   \r\nFT>.html>text/html>\r\n\tFT>.css>text/css>\x1a\r\n\x1a'
run -- --check
expect_exit 0
expect_stderr_empty
expect_files clean.lst
expect_stdout_checked clean.lst 1 1 1 2 3
