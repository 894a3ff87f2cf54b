# Under an address-space limit too small for a 256 MiB line, the run ends
# with "Out of memory.", and the output file holds every record before it.
[[ -z ${YARB2DUNQ_SANITIZED-} ]] || skip "the sanitizers need more address space than the limit"
settings $'[Server]\r\nList File=list.lst\r\n'
{
  printf 'CR>r>h>80>p>\r\nFT>.txt>text/plain>\r\nFT>'
  head -c 268435456 /dev/zero | tr '\0' 'x'
  printf '\r\nFT>.never>written>\r\n'
} >"$CWD/list.lst"
run --address-space-limit=131072
expect_exit 1
expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..."
expect_stderr_report "Out of memory." EOutOfMemory
expect_files list.lst DUNQ_servers.lst
expect_file DUNQ_servers.lst $'Create Redirect : r :\r\nTarget Host : h :\r\nTarget Port : 80 :\r\nTarget Page : /p :\r\n\r\nFile Type : .txt:text/plain:\r\n\r\n'
