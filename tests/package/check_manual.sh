#!/bin/sh
# check_manual.sh PAGE: the manual page renders with no warning, with groff
# at its strictest and with man as a user reads it.
set -eu
page=$1
warnings=$(groff -ww -z -man "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "FAIL: groff warns about $page:" >&2
  echo "$warnings" >&2
  exit 1
fi
if command -v man >/dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "FAIL: man warns about $page:" >&2
    echo "$warnings" >&2
    exit 1
  fi
fi
echo "$page: no warnings"
