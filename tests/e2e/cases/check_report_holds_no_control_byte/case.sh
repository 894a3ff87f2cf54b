# No control byte reaches standard output or the console that the list did
# not hold as a character shown safely: every byte from 0x80 to 0xFF of a
# list's lines, reported, comes out as a character of the console's code
# page, or "?" where it has none, in English and Russian; never as a control
# code, as best fit makes the bullet, pilcrow, section and currency signs of
# code page 1252 in code page 437 (BEL, DC4, NAK, SI).
settings $'[Server]\r\nList File=list.lst\r\n'
for first in 128 160 192 224; do
  for ((byte = first; byte < first + 32; ++byte)); do
    printf "\\x$(printf %02x $byte)"
  done
  printf '\r\n'
done >"$CWD/list.lst"
for language in "" LC_ALL=ru_RU.UTF-8; do
  run $language -- --check
  expect_exit 3
  expect_shown_safely "$WORK/stdout" 4 "list.lst:"
  expect_stderr_empty
  run --stdout=console $language -- --check
  expect_exit 3
  expect_shown_safely "$WORK/console" 4 "list.lst:"
  expect_stderr_empty
done
expect_files list.lst
