#!/usr/bin/env bash
# check_static.sh TGZ UNSTRIPPED REFERENCE EXAMPLES: the program of the
# .tar.gz runs on every x86-64 Linux: a static PIE (ELF type DYN, so that it
# keeps ASLR) with no interpreter and no library to load, its relocations
# read-only and bound at start (RELRO, BIND_NOW), its own code protected as
# the Debian package's: in UNSTRIPPED, the same program before stripping,
# functions of the program (not of the C library linked into it) call the
# stack protector's failure and fortified functions, which hardening-check
# cannot see in a static program. Inside an empty root that holds nothing
# but it and the example files, it converts the example list as the build
# tree's program REFERENCE does.
set -euo pipefail
tgz=$1 unstripped=$2 reference=$3 examples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $tgz: $*" >&2
  exit 1
}
tar -xzf "$tgz" -C "$work"
program=$(echo "$work"/yarb2dunq-*/bin/yarb2dunq)
[[ -f $program ]] || fail "holds no bin/yarb2dunq"

headers=$(readelf -lhdW "$program")
grep -q 'Type: *DYN' <<<"$headers" || fail "its program is not position-independent (ELF type DYN)"
! grep -q 'INTERP' <<<"$headers" || fail "its program names an interpreter"
! grep -q '(NEEDED)' <<<"$headers" || fail "its program needs a shared library"
grep -q 'GNU_RELRO' <<<"$headers" || fail "its program has no RELRO segment"
grep -q 'BIND_NOW' <<<"$headers" || fail "its program does not bind at start (BIND_NOW)"
# "CALLED<TAB>CALLER" for every call of a __*chk* function, from the
# disassembly; the program's own functions are those of its modules.
calls=$(objdump -d --no-show-raw-insn -C "$unstripped" | awk '
  /^[0-9a-f]+ <.*>:$/ { caller = substr($0, index($0, "<") + 1); sub(/>:$/, "", caller) }
  /call +[0-9a-f]+ <__[a-z_]*chk[a-z_]*>/ {
    match($0, /<__[a-z_]*chk[a-z_]*>/)
    print substr($0, RSTART + 1, RLENGTH - 2) "\t" caller
  }' | grep -E $'\t.*(ScanBlocks|Rescan|ReportFailure|RunSequence|CheckList|Examine|PrintCount)' || true)
grep -q $'^__stack_chk_fail\t' <<<"$calls" || fail "no function of the program is stack-protected"
grep -qE $'^__[a-z_]+_chk\t' <<<"$calls" || fail "no function of the program calls a fortified one"

# The reference run, then the packaged program in a root of its own.
mkdir "$work/reference" "$work/empty"
cp "$examples/yarb.lst" "$work/reference/"
(cd "$work/reference" && WINDIR=$examples/windows "$reference" >stdout)
cp "$program" "$examples/yarb.lst" "$examples/windows/YARB.INI" "$work/empty/"
# With no environment but WINDIR: the root holds no tool to find.
run_in_empty_root=("$(command -v chroot)" "$work/empty")
if [[ $(id -u) != 0 ]]; then
  if ! unshare -r true 2>/dev/null; then
    echo "skipped: neither root nor a user namespace here to make an empty root"
    exit 77
  fi
  run_in_empty_root=("$(command -v unshare)" -r "${run_in_empty_root[@]}")
fi
env -i WINDIR=/ "${run_in_empty_root[@]}" /yarb2dunq >"$work/empty/stdout" ||
  fail "its program failed in an empty root"
for file in stdout DUNQ_servers.lst; do
  cmp "$work/reference/$file" "$work/empty/$file" ||
    fail "its program's $file in an empty root differs from the build tree's"
done
echo "$tgz: a static PIE, no interpreter or library, RELRO and BIND_NOW, protected and" \
  "fortified; converts the example list inside an empty root"
