settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'FT>.txt>text/plain>\r\nCR>r>h>80>p>\r\nFT>.htm>text/html>\r\n'
run LC_ALL=ru_RU.UTF-8
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл Yarb.Lst прочитан..." \
  "Файл DUNQ_servers.lst создан..." "" "Обработано:" "" \
  "серверы - 0" "редиректы - 1" "фреймы - 0" "типы файлов - 2"
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\nCreate Redirect : r :\r\nTarget Host : h :\r\nTarget Port : 80 :\r\nTarget Page : /p :\r\n\r\nFile Type : .htm:text/html:\r\n\r\n'
