# A locale variable that is set but empty counts as unset: the next one
# decides. A language other than ru is not Russian, whatever its territory.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst ""
run LC_ALL= LC_MESSAGES= LANG=ru_RU.UTF-8
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл Yarb.Lst прочитан..." \
  "Файл DUNQ_servers.lst создан..." "" "Обработано:" "" \
  "серверы - 0" "редиректы - 0" "фреймы - 0" "типы файлов - 0"
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
for locale in xu_RU.UTF-8 ru_RUX.UTF-8 uk_RU.UTF-8; do
  rm "$CWD/DUNQ_servers.lst"
  run LC_ALL= "LANG=$locale"
  expect_exit 0
  expect_stdout_converted 0 0 0 0
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
done
