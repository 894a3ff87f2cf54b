#!/bin/bash
# check_hardening.sh PROGRAM OBJDUMP: the Windows program's headers ask
# Windows for every protection it is built for, and no section of it is both
# writable and executable. Read straight from the PE headers, so that a flag
# the linker stops setting by default is caught too. A 32-bit program is
# marked NO_SEH, and OBJDUMP's disassembly shows that no code of it touches
# FS:[0], the head of the structured exception handlers' chain: it
# registers none.
set -euo pipefail
program=$1
objdump=$2
fail() {
  echo "FAIL: $program: $*" >&2
  exit 1
}
# number OFFSET SIZE: the little-endian unsigned number there.
number() { od -An -tu"$2" -j "$1" -N "$2" "$program" | tr -d ' '; }

pe=$(number 60 4)
[[ $(number "$pe" 4) == $((0x4550)) ]] || fail "is not a PE image"
coff=$((pe + 4))
machine=$(number "$coff" 2)
sections=$(number $((coff + 2)) 2)
optional_size=$(number $((coff + 16)) 2)
characteristics=$(number $((coff + 18)) 2)
optional=$((coff + 20))
dll_characteristics=$(number $((optional + 70)) 2)

missing=()
# flag NAME VALUE BITS: NAME is missing unless VALUE has BITS.
flag() { (($2 & $3)) || missing+=("$1"); }
flag DYNAMIC_BASE "$dll_characteristics" 0x40
flag NX_COMPAT "$dll_characteristics" 0x100
flag TERMINAL_SERVER_AWARE "$dll_characteristics" 0x8000
case $machine in
  $((0x14c)))
    bits=32
    flag LARGE_ADDRESS_AWARE "$characteristics" 0x20
    flag NO_SEH "$dll_characteristics" 0x400
    # (The exception tables, data among the code, are no instructions.)
    if "$objdump" -d "$program" |
      awk '/^[0-9a-f]+ <.*>:$/ { data = $2 == "<.gcc_except_table>:" } !data' |
      grep -E '%fs:(0x0)?\(|%fs:0x0,|%fs:0x0$' >&2; then
      missing+=("no SEH frame: the code above reads or writes FS:[0]")
    fi
    ;;
  $((0x8664))) bits=64 && flag HIGH_ENTROPY_VA "$dll_characteristics" 0x20 ;;
  *) fail "is for machine $machine, neither i386 nor x86-64" ;;
esac

# Each section header is 40 bytes: the name, then its characteristics at 36.
table=$((optional + optional_size))
for ((i = 0; i < sections; i++)); do
  header=$((table + 40 * i))
  flags=$(number $((header + 36)) 4)
  if ((flags & 0x20000000 && flags & 0x80000000)); then
    missing+=("W^X: section $(head -c $((header + 8)) "$program" | tail -c 8 | tr -d '\0') is writable and executable")
  fi
done

((${#missing[@]} == 0)) || fail "missing: ${missing[*]}"
echo "$program: $bits-bit; DYNAMIC_BASE NX_COMPAT TERMINAL_SERVER_AWARE" \
  "$( ((bits == 32)) && echo LARGE_ADDRESS_AWARE NO_SEH || echo HIGH_ENTROPY_VA);" \
  "none of its $sections sections writable and executable"
