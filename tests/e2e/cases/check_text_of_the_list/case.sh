# What the list's text loses is said once, at its first place: a UTF-8 byte
# order mark that hides the first tag, lines ended by CR alone (read as one
# line), a lone CR or a Ctrl-Z inside a line, and a Ctrl-Z at the start of
# a line that ends the list before the end of the file. Control bytes of a
# line are shown in caret notation, never written raw to the terminal.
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
expect_stdout_checked text.lst 0 0 0 5 \
  "text.lst:1: the list is saved as UTF-8 with a byte order mark, which hides the first tag; save it as ANSI text; skipped: \"${bom}FT\" is not CS, CR, CF or FT: ${bom}FT>.a>x/a>" \
  'text.lst:2: the lines end with CR alone and are read as one line; save the list with CR LF line ends: FT>.b>x/b>FT>.c>x/c>FT>.d>x/d>' \
  'text.lst:3: a CR inside the line is dropped: FT>.e>xx/e>' \
  'text.lst:4: a Ctrl-Z ends the line'\''s text; the rest of the line is not read: FT>.f>x/f>' \
  'text.lst:7: a Ctrl-Z at the start of the line ends the list; bytes after it not read: 14: ^Z'

# A list saved by Notepad as "Unicode" (UTF-16; here without its byte
# order mark): said on its first line, and every line is skipped, as the
# conversion skips it; the CR of each line end is no further news.
settings $'[Server]\r\nList File=unicode.lst\r\n'
printf 'CS>a>C:\\a>i>\r\nFT>.b>x/b>\r\n' | iconv -f ASCII -t UTF-16LE >"$CWD/unicode.lst"
run -- --check
expect_exit 3
expect_stdout_checked unicode.lst 0 0 0 0 \
  'unicode.lst:1: the list is saved as Unicode (UTF-16); save it as ANSI text; skipped: "C^@S" is not CS, CR, CF or FT: C^@S^@>^@a^@>^@C^@:^@\^@a^@>^@i^@>^@^@' \
  'unicode.lst:2: skipped: "F^@T" is not CS, CR, CF or FT: ^@F^@T^@>^@.^@b^@>^@x^@/^@b^@>^@^@'
