#!/bin/sh
# Makes the Wine prefix that the Windows tests share, and starts one
# persistent wineserver for them. Without it, the first test's wine64 would
# start the server and Wine's background processes, which would inherit that
# test's output pipes and keep the test runner waiting on them for ever.
set -eu
: "${WINEPREFIX:?}"
export WINEPREFIX WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
# (A server left running for this prefix serves as well.)
/usr/lib/wine/wineserver -p >/dev/null 2>&1 </dev/null || true
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 </dev/null
test -d "$WINEPREFIX/drive_c/windows"
