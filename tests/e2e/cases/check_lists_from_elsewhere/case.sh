# Lists pasted from web pages and mail, or left by a crash: a line of only
# a non-breaking space is blank, and one before a comment's mark still a
# comment; a redirect that a lone CR hid in a comment is named as lost; a
# non-breaking space after a port is named as what it is, with its mend;
# the zero bytes that a crash leaves are named. In English and in Russian.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'; servers\r\nCS>main>C:\\www>index.html>\r\n\xA0\r\n\xA0; old servers\r\n; redirects below\rCR>x>h.example.net>80>p>\r\nCR>r>h.example.net>8080\xA0>p>\r\nFT>.css>text/css>\r\n'
# (Zero bytes cannot stand in a shell's string.)
printf '\0\0\0\0\0\0' >>"$CWD/yarb.lst"
# The non-breaking space as the console shows it: from code page 1252 in
# code page 437 under an English Wine, else U+00A0 (in UTF-8 on Linux, in
# code page 866 under a Russian Wine, as the Russian texts are).
nbsp_ru=$'\xC2\xA0'
nbsp=$nbsp_ru
if [[ $TARGET == windows ]]; then
  nbsp=$(printf '\xA0' | iconv -f CP1252 -t CP437)
fi
run -- --check
expect_exit 3
expect_stderr_empty
expect_files yarb.lst
expect_stdout_checked yarb.lst 1 1 0 1 3 \
  'yarb.lst:5:18: the redirect "x" after the CR is lost in the comment: ; redirects belowCR>x>h.example.net>80>p>' \
  "yarb.lst:6:24: the port \"8080$nbsp\" has a non-breaking space at its end, which is written: CR>r>h.example.net>8080$nbsp>p>" \
  '  mend: CR>r>h.example.net>8080>p>' \
  'yarb.lst:8:1: zero bytes, as a crash leaves them: records may be missing here: ^@^@^@^@^@^@' \
  -- 'lines hiding a record after a CR - 1' 'lines with zero bytes - 1' \
  "lines with an invisible space at a value's end - 1"

run LC_ALL=ru_RU.UTF-8 -- --check
expect_exit 3
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл настроек: $SETTINGS_SHOWN" \
  "Файл Yarb.Lst прочитан..." "Файл списка: $(shown_path "$CWD/yarb.lst")" \
  'yarb.lst:5:18: редирект "x" после CR пропадает в комментарии: ; redirects belowCR>x>h.example.net>80>p>' \
  "yarb.lst:6:24: порт \"8080$nbsp_ru\": неразрывный пробел в конце, и он будет записан: CR>r>h.example.net>8080$nbsp_ru>p>" \
  '  исправление: CR>r>h.example.net>8080>p>' \
  'yarb.lst:8:1: нулевые байты, какие оставляет сбой: здесь могли пропасть записи: ^@^@^@^@^@^@' \
  "" "Обработано:" "" "серверы - 1" "редиректы - 1" "фреймы - 0" "типы файлов - 1" \
  "комментарии - 3" "Строк в отчёте - 3" "Строк с исправлением - 1" \
  "строк, где запись после CR пропадает - 1" "строк с нулевыми байтами - 1" \
  "строк с невидимым пробелом по краю значения - 1"
