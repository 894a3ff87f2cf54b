# On Linux a file's path is shown as the system names it, in UTF-8, in
# English and Russian: $WINDIR, the working directory and the list's folder
# and name, Cyrillic and CJK, named by a plain and by a Unicode YARB.INI, on
# every line that shows them; the list's own bytes are still shown in its
# code page (1251: "привет").
windows=$WORK/окна
mkdir "$windows" "$CWD/сайт" "$CWD/站点"
list=$'\xef\xf0\xe8\xe2\xe5\xf2\r\n'
file сайт/список.lst "$list"
file 站点/列表.lst "$list"
for name in сайт/список.lst 站点/列表.lst; do
  for encoding in UTF-8 UTF-16LE; do
    if [[ $encoding == UTF-8 ]]; then
      printf '[Server]\r\nList File=%s\r\n' "$name" >"$windows/YARB.INI"
    else
      { printf '\xff\xfe'; printf '[Server]\r\nList File=%s\r\n' "$name" | iconv -f UTF-8 -t UTF-16LE; } \
        >"$windows/YARB.INI"
    fi
    run "WINDIR=$windows" -- --check
    expect_exit 3
    expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $windows/YARB.INI" \
      "Yarb.Lst Found..." "List file: $CWD/$name" \
      "$name:1:1: skipped: text, not a record (no \">\"); begin it with \";\" to make it a comment: привет" \
      "" "Founded:" "" "Servers - 0" "Redirects - 0" "Frames - 0" "file types - 0" \
      "comments - 0" "Lines reported - 1" "lines skipped, text without \">\" - 1"
    expect_stderr_empty
    run "WINDIR=$windows" LC_ALL=ru_RU.UTF-8 -- --check
    expect_exit 3
    expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл настроек: $windows/YARB.INI" \
      "Файл Yarb.Lst прочитан..." "Файл списка: $CWD/$name" \
      "$name:1:1: строка пропущена: это текст, а не запись (в нём нет \">\"); начните её с \";\", чтобы она стала комментарием: привет" \
      "" "Обработано:" "" "серверы - 0" "редиректы - 0" "фреймы - 0" "типы файлов - 0" \
      "комментарии - 0" "Строк в отчёте - 1" "строк пропущено, текст без \">\" - 1"
    expect_stderr_empty
  done
done
expect_files сайт 站点
expect_file сайт/список.lst "$list"
expect_file 站点/列表.lst "$list"
