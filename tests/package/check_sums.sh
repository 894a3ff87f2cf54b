#!/bin/sh
# check_sums.sh PACKAGES_DIR NAME...: SHA256SUMS beside the packages names
# exactly these packages, and each has the sum it gives.
set -eu
cd "$1"
shift
expected=$(printf '%s\n' "$@" | LC_ALL=C sort)
listed=$(sed 's/^[0-9a-f]\{64\}  //' SHA256SUMS)
if [ "$listed" != "$expected" ]; then
  echo "FAIL: SHA256SUMS lists [$listed], expected [$expected]" >&2
  exit 1
fi
sha256sum --strict -c SHA256SUMS
