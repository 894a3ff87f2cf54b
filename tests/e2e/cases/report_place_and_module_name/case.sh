# The report's place is an offset from where the program is loaded: the
# same from run to run, wherever the system puts it. Its module is the
# program file's own name however it was started: through a link of another
# name, or from a folder deeper than a path can name.
settings $'[Server]\r\nList File='"$CWD"$'/list.lst\r\n'
file list.lst $'CR>r>h>80>p>\r\n'
mkdir "$CWD/DUNQ_servers.lst"
place() { sed -n '1s/.* at \([0-9A-F]\{8\}\)\.\r$/\1/p' "$WORK/stderr"; }
# expect_denied: the run could not create the output file, and said so.
expect_denied() {
  expect_exit 1
  expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
  expect_stderr_report "File access denied."
  [[ $(place) == "$first" ]] || fail "the place is $(place), not $first as in the first run"
}
run
first=$(place)
for ((i = 0; i < 4; i++)); do
  run
  expect_denied
done
expect_files list.lst DUNQ_servers.lst

real_program=$PROGRAM
ln -s "$real_program" "$WORK/another-name"
PROGRAM=$WORK/another-name
run
expect_denied

# 22 folders of 200 bytes: a path of more than 4400 bytes. (A sanitized
# program's run-time warns there that it cannot name its own file.)
if [[ -z ${YARB2DUNQ_SANITIZED-} ]]; then
  folder=$(printf 'd%.0s' {1..200})
  deep=
  for ((i = 0; i < 22; i++)); do
    deep+=$folder/
  done
  (
    cd "$CWD"
    for ((i = 0; i < 22; i++)); do
      mkdir "$folder"
      cd "$folder"
    done
    cp "$real_program" .
    mkdir DUNQ_servers.lst
  )
  PROGRAM=./$MODULE
  run --directory="$deep"
  expect_denied
  expect_files list.lst DUNQ_servers.lst "$folder"
fi
