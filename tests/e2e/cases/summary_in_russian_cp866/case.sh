settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'CF>f>h>80>p>t>\r\n'
run LC_ALL=ru_RU.CP866
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл Yarb.Lst прочитан..." \
  "Файл DUNQ_servers.lst создан..." "" "Обработано:" "" \
  "серверы - 0" "редиректы - 0" "фреймы - 1" "типы файлов - 0"
expect_stderr_empty
expect_files yarb.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'Create Frame : f :\r\nTarget Host : h :\r\nTarget Port : 80 :\r\nTarget Page : /p :\r\nFrame Title : t :\r\n\r\n'
