# Standard input closed: the program reads none, so the run converts as
# usual, even though the list file then opens as descriptor 0.
settings $'[Server]\r\nList File=list.lst\r\n'
file list.lst $'CS>Site>C:\\www>index.html>\r\n'
run --stdin-closed
expect_exit 0
expect_stdout_converted 1 0 0 0
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'Create Server :Site :\r\nRoot Drive : C :\r\nRoot Directory : \\www :\r\nStart Page : \\index.html :\r\n\r\n'
