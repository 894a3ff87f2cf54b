# After chcp 1251 or chcp 65001, as administrators' batch files do, the
# console still shows the Russian texts right: the programs write Unicode
# to a console, whatever its code page. (Wine shows the console in the
# terminal's UTF-8, so the Russian locale must be installed.)
# (grep reads the whole list: with -q it would stop at the match, and the
# pipe's failure, locale's broken pipe, would skip the case at random.)
if ! locale -a 2>/dev/null | grep -i '^ru_RU\.utf-\?8$' >/dev/null; then
  skip "the locale ru_RU.UTF-8 is not installed (apt-get install locales-all)"
fi
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'FT>.txt>text/plain>\r\n'
for code_page in 866 1251 65001; do
  rm -f "$CWD/DUNQ_servers.lst"
  run --stdout=console --code-page=$code_page LC_ALL=ru_RU.UTF-8
  expect_exit 0
  expect_console_shows "after chcp $code_page" "Конвертор файлов конфигурации YARB в формат DUNQ" \
    "Файл Yarb.Lst прочитан..." "типы файлов - 1"
  expect_stderr_empty
done
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
