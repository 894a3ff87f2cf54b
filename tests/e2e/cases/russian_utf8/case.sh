run LC_ALL=ru_RU.UTF-8
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini не найден..."
expect_stderr_empty
expect_files
