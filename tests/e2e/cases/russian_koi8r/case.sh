run LANG=ru_RU.KOI8-R LC_ALL=ru_RU.KOI8-R
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini не найден..."
expect_stderr_empty
expect_files
