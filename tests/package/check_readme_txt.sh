#!/bin/sh
# check_readme_txt.sh FILE VERSION: the Windows administrator's README.txt
# reads well in Notepad: plain ASCII text, every line ended by CR LF and at
# most 80 columns, and it names the version that the build has.
set -eu
file=$1 version=$2
fail() {
  echo "FAIL: $file: $*" >&2
  exit 1
}
[ -s "$file" ] || fail "is missing or empty"
# Bytes other than printable ASCII, CR and LF, shown with their lines.
if LC_ALL=C grep -n "$(printf '[^ -~\r]')" "$file" >&2; then
  fail "holds bytes other than printable ASCII (lines above)"
fi
if LC_ALL=C grep -n "$(printf '[^\r]$')" "$file" >&2 || LC_ALL=C grep -n '^$' "$file" >&2; then
  fail "has a line that does not end with CR LF (lines above)"
fi
[ "$(tail -c 2 "$file" | od -An -tx1 | tr -d ' ')" = 0d0a ] || fail "does not end with CR LF"
if LC_ALL=C awk '{ sub(/\r$/, "") } length > 80 { print NR ": " $0; long = 1 } END { exit !long }' \
  "$file" >&2; then
  fail "has lines longer than 80 columns (above)"
fi
grep -q "yarb2dunq $version" "$file" || fail "does not name the version, yarb2dunq $version"
echo "$file: plain text, CR LF, within 80 columns, names yarb2dunq $version"
