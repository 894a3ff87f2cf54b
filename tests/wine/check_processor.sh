#!/bin/bash
# check_processor.sh PROGRAM OBJDUMP: the 32-bit program runs on an i686
# processor without SSE: OBJDUMP's disassembly shows no instruction of a
# later set (MMX, SSE and after: their registers, prefetches, non-temporal
# stores, fences) outside the functions that are taken only when the
# processor has it, the versions of the block scan and of the conversion's
# loop built for SSE2 or AVX2, whose names say so. The exception tables,
# data that the linker puts among the code, are no instructions.
set -euo pipefail
program=$1
objdump=$2
later='%[xyz]?mm[0-9]|[[:space:]](prefetch[a-z0-9]*|movnt[a-z]*|[lms]fence|clflush[a-z]*)([[:space:]]|$)'
found=$("$objdump" -d --no-show-raw-insn "$program" |
  awk -v later="$later" '
    /^[0-9a-f]+ <.*>:$/ { name = $2; next }
    $0 ~ later && name !~ /(Sse2|Avx2|^<\.gcc_except_table>)/ { print name; }' | sort -u)
if [[ -n $found ]]; then
  echo "FAIL: $program: instructions that an i686 without SSE lacks, in:" >&2
  echo "$found" | head -20 >&2
  exit 1
fi
echo "$program: no instruction past i686 outside the SSE2 and AVX2 versions"
