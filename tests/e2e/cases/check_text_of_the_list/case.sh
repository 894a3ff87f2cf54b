# What concerns the whole list's text is said once, at its first place: a
# UTF-8 byte order mark that hides the first tag, lines ended by CR alone
# in a list with no line feed (read as one line). What a line loses is said
# on every line it happens: a record that a lone CR hid in it, any other
# lone CR or a Ctrl-Z inside it (also one that cut only blanks, when more
# of the list follows), and a Ctrl-Z at the start of a line that ends the
# list before the end of the file. Control bytes of a line are shown
# in caret notation, never written raw to the terminal.
settings $'[Server]\r\nList File=text.lst\r\n'
file text.lst $'\xEF\xBB\xBFFT>.a>x/a>\r\nFT>.b>x/b>\rFT>.c>x/c>\rFT>.d>x/d>\r\nFT>.e>x\rx/e>\r\nFT>.f>x/f>\x1A old\r\nFT>.g>x/g>\x1A\r\nFT>.h>\e[31mred>\r\n\x1A\r\nFT>.i>x/i>\r\n'
run -- --check
expect_exit 3
expect_stderr_empty
expect_files text.lst
# The mark's bytes as the console shows text of the ANSI code page: 1251
# on the Linux side, 1252 shown in code page 437 by an English Wine.
if [[ $TARGET == windows ]]; then
  bom=$(printf '\xEF\xBB\xBF' | iconv -f CP1252 -t CP437)
else
  bom=$(printf '\xEF\xBB\xBF' | iconv -f CP1251 -t UTF-8)
fi
expect_stdout_checked text.lst 0 0 0 5 0 \
  "text.lst:1:1: the list is saved as UTF-8 with a byte order mark, which hides the first tag; save it as ANSI text; skipped: \"${bom}FT\" is not CS, CR, CF or FT: ${bom}FT>.a>x/a>" \
  'text.lst:2:11: the file type ".c" after the CR is lost in this line: FT>.b>x/b>FT>.c>x/c>FT>.d>x/d>' \
  'text.lst:3:8: a CR inside the line is dropped: FT>.e>xx/e>' \
  'text.lst:4:11: a Ctrl-Z ends the line'\''s text; the rest of the line is not read: FT>.f>x/f>' \
  'text.lst:5:11: a Ctrl-Z ends the line'\''s text; the rest of the line is not read: FT>.g>x/g>' \
  'text.lst:6:7: the MIME type "^[[31mred" holds a control byte, which is written: FT>.h>^[[31mred>' \
  'text.lst:7:1: a Ctrl-Z at the start of the line ends the list; bytes after it not read: 14: ^Z' \
  -- 'lines skipped, tag not CS, CR, CF or FT - 1' 'lines with a control byte in a value - 1' \
  'lines telling of a UTF-8 byte order mark - 1' 'lines with a CR inside - 1' \
  'lines cut by a Ctrl-Z - 2' 'lines with a Ctrl-Z ending the list early - 1' \
  'lines hiding a record after a CR - 1'

# A list whose lines all end with CR alone: one line, said once.
settings $'[Server]\r\nList File=cr.lst\r\n'
file cr.lst $'FT>.a>x/a>\rFT>.b>x/b>\r'
run -- --check
expect_exit 3
expect_stdout_checked cr.lst 0 0 0 1 0 \
  'cr.lst:1:11: the lines end with CR alone and are read as one line; save the list with CR LF line ends: FT>.a>x/a>FT>.b>x/b>' \
  -- 'lines telling of lines ended by CR alone - 1'

# A list saved by Notepad as "Unicode" (UTF-16; here without its byte
# order mark, and with a blank first line): said once, on its first line,
# and nothing more of it, though the conversion skips every line.
settings $'[Server]\r\nList File=unicode.lst\r\n'
printf '\r\nCS>a>C:\\a>i>\r\nFT>.b>x/b>\r\n' | iconv -f ASCII -t UTF-16LE >"$CWD/unicode.lst"
run -- --check
expect_exit 3
expect_stdout_checked unicode.lst 0 0 0 0 0 \
  'unicode.lst:1:1: the list is saved as Unicode (UTF-16); save it as ANSI text: ^@' \
  -- 'lines telling of Unicode (UTF-16) - 1'
