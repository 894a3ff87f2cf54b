# A list that converts as written: --check reports no line, creates no
# output file, and exits with 0. Blank lines are no loss.
settings $'[Server]\r\nList File=clean.lst\r\n'
file clean.lst $'CS>Main>C:\\www\\main>index.html>\r\n\r\n cr > Shop > shop.example.net > 8080 > catalog.html >\r\nCF>Weather>weather.example.net>80>today.html>Weather today>\r\n   \r\nFT>.html>text/html>\r\nFT>.css>text/css>'
run -- --check
expect_exit 0
expect_stderr_empty
expect_files clean.lst
expect_stdout_checked clean.lst 1 1 1 2
