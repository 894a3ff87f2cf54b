# A console that takes nothing: the banner itself fails.
run --stdout=/dev/full
expect_exit 1
expect_stdout
expect_stderr_report "I/O error 112."
expect_files
