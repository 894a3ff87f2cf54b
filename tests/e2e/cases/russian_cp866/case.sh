# A code page 866 terminal gets the messages in code page 866.
settings $'[Server]\r\nList File=missing.lst\r\n'
run LC_ALL=ru_RU.CP866
expect_exit 0
expect_stdout "$BANNER_RU" "Файл Yarb.Ini прочитан..." "Файл Yarb.Lst не найден..."
expect_stderr_empty
expect_files
