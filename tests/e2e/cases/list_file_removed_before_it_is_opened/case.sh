# Another program removes the list file after it was found and before it is
# opened: "File not found.", and the output file is not created.
settings $'[Server]\r\nList File=vanishing.lst\r\n'
file vanishing.lst $'FT>.txt>text/plain>\r\n'
run "LD_PRELOAD=$YARB2DUNQ_VANISH_LIBRARY" YARB2DUNQ_VANISH=vanishing.lst \
  ASAN_OPTIONS=verify_asan_link_order=0
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "File not found."
expect_files
