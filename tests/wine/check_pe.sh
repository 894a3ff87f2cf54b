#!/bin/sh
# check_pe.sh OBJDUMP FILE FORMAT: FILE is a Windows console program of the
# given format (pei-i386 for 32-bit) that needs no DLL but Windows' own.
set -eu
objdump=$1 file=$2 format=$3
headers=$("$objdump" -p "$file")
fail() { echo "FAIL: $file: $*" >&2; exit 1; }
echo "$headers" | grep -q "file format $format\$" || fail "is not $format"
echo "$headers" | grep -q 'Subsystem.*(Windows CUI)' || fail "is not a console program"
dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
for dll in $dlls; do
  case $dll in
    kernel32.dll | user32.dll | msvcrt.dll | advapi32.dll | ntdll.dll) ;;
    *) fail "needs $dll, which Windows does not have" ;;
  esac
done
echo "$file: $format console program; DLLs:" $dlls
