# The settings file is found in any letter case, as Windows finds it: a
# yarb.ini copied from a Windows folder is YARB.INI.
printf '[Server]\r\nList File=list.lst\r\n' >"$WINDOWS_DIR/yarb.ini"
file list.lst $'FT>.txt>text/plain>\r\n'
run
expect_one_file_type_converted
