#!/usr/bin/env bash
# check_prefetch.sh PROGRAM...: the check of each program asks for a name's
# bucket of the names' table ahead of its look-up: a prefetch instruction in
# CheckList, the function that holds the check's loop. The request changes
# no memory, and the link-time optimiser drops a call of a function that
# does nothing else whenever it does not inline it; without the request the
# check of a large list takes 1.5 to 2 times as long.
set -euo pipefail
for program in "$@"; do
  objdump -d --no-show-raw-insn -C "$program" | awk '
    /^[0-9a-f]+ <.*>:$/ { inLoop = index($0, "<CheckList(LineReader&") > 0 }
    inLoop && /\tprefetch/ { found = 1 }
    END { exit !found }' || {
    echo "FAIL: $program: no prefetch instruction in the check's loop (CheckList)" >&2
    exit 1
  }
done
