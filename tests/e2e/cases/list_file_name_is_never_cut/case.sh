# A name longer than 259 characters is used whole: its first 259 characters
# name another file, which must not be taken for it.
long=$(printf 'd%.0s' {1..200})/$(printf 'f%.0s' {1..100}).lst
mkdir -p "$CWD/${long%/*}"
file "${long:0:259}" $'FT>.txt>text/plain>\r\n'
settings $'[Server]\r\nList File='"$long"$'\r\n'
run
expect_exit 0
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "No Yarb.Lst Found..."
expect_stderr_empty
expect_files "${long%%/*}"
