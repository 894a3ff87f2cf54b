# On a Russian system the check speaks Russian, as the run does, in the
# console's code page.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'CS>Main>C:\\www>index.html>\r\nSC>stats>C:\\s>i.htm>\r\nCS>billing>D:\\b>index.html\r\nCR>radio>radio.example.net>eighty>live.html>\r\nFT>.txt>text/plain\r\n'
run LC_ALL=ru_RU.UTF-8 -- --check
expect_exit 3
expect_stderr_empty
expect_files yarb.lst
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл настроек: $SETTINGS_SHOWN" \
  "Файл Yarb.Lst прочитан..." "Файл списка: $(shown_path "$CWD/yarb.lst")" \
  'yarb.lst:2: строка пропущена: "SC" не CS, CR, CF или FT: SC>stats>C:\s>i.htm>' \
  'yarb.lst:3: после "index.html" нет закрывающего ">": Start Page будет пустым: CS>billing>D:\b>index.html' \
  'yarb.lst:4: порт "eighty" не число от 1 до 65535: CR>radio>radio.example.net>eighty>live.html>' \
  'yarb.lst:5: текст после последнего ">" вошёл в тип файла: "text/plain": FT>.txt>text/plain' \
  "" "Обработано:" "" "серверы - 2" "редиректы - 1" "фреймы - 0" "типы файлов - 1" \
  "Строк в отчёте - 4"

rm "$WINDOWS_DIR/YARB.INI"
run LC_ALL=ru_RU.UTF-8 -- --check
expect_exit 3
expect_stdout "$BANNER_RU" "Файл Yarb.Ini не найден..." "Файл настроек: $SETTINGS_SHOWN"
