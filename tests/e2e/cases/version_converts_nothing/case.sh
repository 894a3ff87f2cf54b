# --version prints the name and the version, and reads and writes nothing:
# an existing output file stays as it was.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'CS>Site>C:\\www>index.html>\r\n'
file DUNQ_servers.lst "the list of an earlier run"
run -- --version
expect_exit 0
expect_stdout "yarb2dunq ${YARB2DUNQ_VERSION:?the version the build has}"
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst "the list of an earlier run"
