# Two settings files whose names differ only in letter case, neither
# spelled YARB.INI: the first in byte order is taken, Yarb.Ini before
# yarb.ini, whatever order the directory lists them in.
printf '[Server]\nList File=lower.lst\n' >"$WINDOWS_DIR/yarb.ini"
printf '[Server]\nList File=mixed.lst\n' >"$WINDOWS_DIR/Yarb.Ini"
file mixed.lst 'FT>.a>text/a>'
run -- --check
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $WINDOWS_DIR/Yarb.Ini" \
  "Yarb.Lst Found..." "List file: $CWD/mixed.lst" "" "Founded:" "" "Servers - 0" \
  "Redirects - 0" "Frames - 0" "file types - 1" "comments - 0" "Lines reported - 0"
expect_stderr_empty
expect_files mixed.lst
