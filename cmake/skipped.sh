#!/bin/sh
# skipped.sh REASON: a test that cannot run on this machine says why and is
# counted as skipped (exit 77), except in CI, where it must run: there it
# fails.
echo "skipped: $1"
[ "${CI-}" = true ] && exit 1
exit 77
