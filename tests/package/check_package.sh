#!/usr/bin/env bash
# check_package.sh KIND PACKAGE REFERENCE EXAMPLES [EMULATOR...]
# Unpacks PACKAGE (KIND deb, tgz or zip) as a user gets it into a scratch
# folder, checks that it holds what it should, and runs its program on the
# example list of EXAMPLES, through EMULATOR when given (Wine for a Windows
# package): standard output and DUNQ_servers.lst must be byte for byte what
# the build tree's program REFERENCE gives.
set -euo pipefail
kind=$1 package=$2 reference=$3 examples=$4
shift 4
emulator=("$@")
work=$(mktemp -d)
windows_settings=
clean_up() {
  [[ -z $windows_settings ]] || rm -f "$windows_settings"
  rm -rf "$work"
}
trap clean_up EXIT
fail() {
  echo "FAIL: $package: $*" >&2
  exit 1
}
[[ -f $package ]] || fail "is missing"

root=$work/root
mkdir "$root"
case $kind in
  deb)
    dpkg-deb -x "$package" "$root"
    program=$root/usr/bin/yarb2dunq
    # It needs the C library alone: any other shared library is loaded at
    # every start, and a run of a real list is mostly its start.
    needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | LC_ALL=C sort | tr '\n' ' ')
    [[ $needed == "ld-linux-x86-64.so.2 libc.so.6 " ]] ||
      fail "its program needs [$needed], not the C library alone"
    expected=(usr/bin/yarb2dunq usr/share/doc/yarb2dunq/README.md
      usr/share/doc/yarb2dunq/changelog.gz usr/share/doc/yarb2dunq/copyright
      usr/share/man/man1/yarb2dunq.1.gz)
    ;;
  tgz)
    tar -xzf "$package" -C "$root"
    root=$(echo "$root"/yarb2dunq-*)
    program=$root/bin/yarb2dunq
    expected=(bin/yarb2dunq share/doc/yarb2dunq/LICENSE share/doc/yarb2dunq/README.md
      share/man/man1/yarb2dunq.1)
    ;;
  zip)
    unzip -q "$package" -d "$root"
    root=$(echo "$root"/yarb2dunq-*)
    program=$root/yarb2dunq.exe
    expected=(LICENSE.txt README.txt yarb2dunq.exe)
    # Every line ends with CR LF, for Notepad.
    if grep -q $'[^\r]$\|^$' "$root/LICENSE.txt"; then
      fail "LICENSE.txt has a line that does not end with CR LF"
    fi
    # The administrator's page, for the version the folder names.
    version=${root##*/yarb2dunq-}
    sh "$(dirname "$0")/check_readme_txt.sh" "$root/README.txt" "${version%-win*}" ||
      fail "its README.txt is not the administrator's page"
    ;;
  *) fail "unknown kind $kind" ;;
esac
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $actual == "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]] ||
  fail "holds [$actual], expected [${expected[*]}]"

# run PROGRAM DIRECTORY [EMULATOR...]: one conversion of the example list.
run() {
  local program=$1 directory=$2
  shift 2
  mkdir -p "$directory"
  cp "$examples/yarb.lst" "$directory/"
  (cd "$directory" && WINDIR=$examples/windows "$@" "$program" >stdout)
}
run "$reference" "$work/reference"
if ((${#emulator[@]})); then
  # A Windows program looks for YARB.INI in the Wine prefix's Windows folder.
  windows_settings=${WINEPREFIX:?}/drive_c/windows/YARB.INI
  cp "$examples/windows/YARB.INI" "$windows_settings"
fi
run "$program" "$work/packaged" "${emulator[@]}"
for file in stdout DUNQ_servers.lst; do
  cmp "$work/reference/$file" "$work/packaged/$file" ||
    fail "its program's $file differs from the build tree's"
done
echo "$package: ${#expected[@]} files; its program converts the example list as the build's does"
