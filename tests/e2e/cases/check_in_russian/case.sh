# On a Russian system the check speaks Russian, as the run does, in the
# console's code page.
settings $'[Server]\r\nList File=yarb.lst\r\n'
# Names in code page 1251 are the same name in any letter case: Почта and
# ПОЧТА; a comment in Russian is a comment.
file yarb.lst $'; \xf1\xef\xe8\xf1\xee\xea\r\nCS>Main>C:\\www>index.html>\r\nSC>stats>C:\\s>i.htm>\r\nCS>billing>D:\\b>index.html\r\nCR>radio>radio.example.net>eighty>live.html>\r\nFT>.txt>text/plain\r\nCS>\xcf\xee\xf7\xf2\xe0>C:\\p>i>\r\nCS>\xcf\xce\xd7\xd2\xc0>C:\\q>i>\r\n'
run LC_ALL=ru_RU.UTF-8 -- --check
expect_exit 3
expect_stderr_empty
expect_files yarb.lst
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл настроек: $SETTINGS_SHOWN" \
  "Файл Yarb.Lst прочитан..." "Файл списка: $(shown_path "$CWD/yarb.lst")" \
  'yarb.lst:3:1: строка пропущена: "SC" не CS, CR, CF или FT: SC>stats>C:\s>i.htm>' \
  '  исправление: CS>stats>C:\s>i.htm>' \
  'yarb.lst:4:17: после "index.html" нет закрывающего ">": в Start Page будет записано "\": CS>billing>D:\b>index.html' \
  '  исправление: CS>billing>D:\b>index.html>' \
  'yarb.lst:5:28: порт "eighty" не число от 1 до 65535: CR>radio>radio.example.net>eighty>live.html>' \
  'yarb.lst:6:9: текст после последнего ">" вошёл в тип файла: "text/plain": FT>.txt>text/plain' \
  '  исправление: FT>.txt>text/plain>' \
  'yarb.lst:8:4: имя "ПОЧТА" уже занято: сервер в строке 7: CS>ПОЧТА>C:\q>i>' \
  "" "Обработано:" "" "серверы - 4" "редиректы - 1" "фреймы - 0" "типы файлов - 1" \
  "комментарии - 1" "Строк в отчёте - 5" \
  "Строк с исправлением - 3" "строк пропущено, тег не CS, CR, CF или FT - 1" \
  'строк с полем без закрывающего ">" - 1' 'строк, где текст после последнего ">" вошёл в тип файла - 1' \
  "строк с портом не от 1 до 65535 - 1" "строк с уже занятым именем - 1"

rm "$WINDOWS_DIR/YARB.INI"
run LC_ALL=ru_RU.UTF-8 -- --check
expect_exit 3
expect_stdout "$BANNER_RU" "Файл Yarb.Ini не найден..." "Файл настроек: $SETTINGS_SHOWN"
expect_stderr_empty
