#!/usr/bin/env bash
# check_hardening.sh DEB: the program that the Debian package installs is
# hardened as Debian's reviewers check it: hardening-check finds a stack
# protector, fortified functions, PIE, RELRO and BIND_NOW (not control-flow
# protection: Debian 12's start files carry no CET notes, so no program here
# can pass that check), and lintian, with its informational tags, names no
# hardening tag.
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $deb: $*" >&2
  exit 1
}
command -v hardening-check >/dev/null ||
  exec sh "$(dirname "$0")/../../cmake/skipped.sh" \
    "hardening-check is not installed (apt-get install devscripts)"
dpkg-deb -x "$deb" "$work"
hardening-check --nocfprotection "$work/usr/bin/yarb2dunq" ||
  fail "hardening-check finds the program unprotected (above)"
tags=$(lintian --display-info "$deb" 2>&1 | grep -i 'hardening' || true)
[[ -z $tags ]] || fail "lintian: $tags"
echo "$deb: hardening-check and lintian find every protection"
