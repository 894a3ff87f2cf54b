# Standard output is a file that has reached the file-size limit. The
# messages wait in the buffer; their write-out at the end fails, and that is
# reported instead of being lost with exit code 0.
head -c 1024 /dev/zero >"$WORK/stdout_file"
run --stdout="$WORK/stdout_file" --append-stdout --file-size-limit=1
expect_exit 1
expect_stdout
expect_stderr_report "I/O error 112."
expect_files
[[ $(stat -c %s "$WORK/stdout_file") == 1024 ]] || fail "standard output file changed size"
