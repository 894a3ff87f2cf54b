#!/usr/bin/env bash
# check_resources.sh PROGRAM SHOW_RESOURCES MANIFEST VERSION EMULATOR...
# The version resource and the manifest read back out of the built Windows
# PROGRAM (by SHOW_RESOURCES, under EMULATOR) are what the build put in:
# the project's VERSION, the banner's title and notice line as the program
# itself prints them, and the MANIFEST file byte for byte.
set -euo pipefail
program=$1 show_resources=$2 manifest=$3 version=$4
shift 4
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $program: $*" >&2
  exit 1
}

# The banner: an empty line, the title, the notice line. No settings file is
# found in an empty Windows directory named by nothing, which is fine here.
banner=$(cd "$work" && "${emulator[@]}" "$program" </dev/null | tr -d '\r' | sed -n '2,3p')
title=$(sed -n 1p <<<"$banner")
notice=$(sed -n 2p <<<"$banner")
[[ -n $title && -n $notice ]] || fail "prints no banner"

"${emulator[@]}" "$show_resources" "$program" >"$work/resources" ||
  fail "has no version resource or no manifest"
sed '/^Manifest:$/,$d' "$work/resources" >"$work/version"
cat >"$work/expected_version" <<EXPECTED
FileDescription=$title
ProductName=yarb2dunq
FileVersion=$version
ProductVersion=$version
LegalCopyright=$notice
OriginalFilename=yarb2dunq.exe
FixedFileVersion=$version.0
EXPECTED
diff -u "$work/expected_version" "$work/version" >&2 || fail "the version resource differs"

sed '1,/^Manifest:$/d' "$work/resources" >"$work/manifest"
cmp -s "$manifest" "$work/manifest" || {
  diff -u "$manifest" "$work/manifest" >&2 || true
  fail "the manifest differs from $manifest"
}
grep -q '<requestedExecutionLevel level="asInvoker" uiAccess="false"/>' "$work/manifest" ||
  fail "the manifest does not request asInvoker"
echo "$program: version $version, \"$notice\", manifest as built"
