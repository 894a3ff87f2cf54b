# One line of 256 MiB without a line break converts whole, in about 256 MiB
# of memory: the line itself, and no copy of it. The 32-bit Windows program
# too: it is large-address-aware, so under 64-bit Windows (and under Wine on
# a 64-bit Linux, both prefixes) it has 4 GiB of address space, where the
# line's buffer, which doubles as it grows, finds room for 512 MiB.
settings $'[Server]\r\nList File=list.lst\r\n'
{ printf 'FT>'; head -c 268435456 /dev/zero | tr '\0' 'x'; } >"$CWD/list.lst"
{ printf 'File Type : '; head -c 268435456 /dev/zero | tr '\0' 'x'; printf '\r\n\r\n'; } \
  >"$WORK/expected.lst"
run --peak-memory
expect_exit 0
expect_peak_memory_at_most $((256 * 1024 + 16 * 1024))
expect_stdout_converted 0 0 0 1
expect_stderr_empty
expect_files list.lst DUNQ_servers.lst
compare_with DUNQ_servers.lst "$WORK/expected.lst" "$CWD/DUNQ_servers.lst"
