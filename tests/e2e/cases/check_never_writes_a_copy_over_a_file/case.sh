# The mended copy is never written over a file: a name that a file or a
# folder has, the list's own or YARB.INI's too, is refused before any file
# is read, with exit code 2, and everything stays as it was. "--mend" goes
# with --check and a file name only.
settings $'[Server]\r\nList File=yarb.lst\r\n'
file yarb.lst $'SC>stats>C:\\s>i.htm>\r\n'
file new.lst "an earlier copy"
mkdir "$CWD/folder"
for name in new.lst yarb.lst folder "$WINDOWS_DIR/YARB.INI"; do
  run -- --check --mend "$name"
  expect_exit 2
  expect_stdout
  # (A name is shown up to its first 60 bytes, as a refused argument is.)
  shown=$name
  ((${#name} <= 60)) || shown="${name:0:60}..."
  expect_stderr_lines "yarb2dunq: \"$shown\" is there already: the mended copy is never written over a file"
  expect_files folder new.lst yarb.lst
  expect_file new.lst "an earlier copy"
  expect_file yarb.lst $'SC>stats>C:\\s>i.htm>\r\n'
done
for arguments in "--mend new2.lst" "--check --mend"; do
  read -ra words <<<"$arguments"
  run -- "${words[@]}"
  expect_exit 2
  expect_stdout
  usage_lines en
  expect_stderr_lines 'yarb2dunq: "--mend" goes with --check and the name of a new file: --check --mend NEW.lst' "${USAGE[@]}"
  expect_files folder new.lst yarb.lst
done
