#!/bin/sh
# setup.sh [xp]: makes the Wine prefix WINEPREFIX that a set of Windows tests
# shares, and starts one persistent wineserver for it. Without that server,
# the first test's wine would start it and Wine's background processes, which
# would inherit that test's output pipes and keep the test runner waiting on
# them for ever.
#
# By default the prefix is 64-bit and runs both programs; with "xp" it is a
# 32-bit prefix that presents itself as Windows XP.
set -eu
: "${WINEPREFIX:?}"
export WINEPREFIX WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
if [ "${1-}" = xp ]; then
  export WINEARCH=win32
  loader=/usr/lib/wine/wine
else
  loader=/usr/lib/wine/wine64
fi
# (A server left running for this prefix serves as well.)
/usr/lib/wine/wineserver -p >/dev/null 2>&1 </dev/null || true
"$loader" wineboot -i >/dev/null 2>&1 </dev/null
test -d "$WINEPREFIX/drive_c/windows"
if [ "${1-}" = xp ]; then
  "$loader" winecfg -v winxp >/dev/null 2>&1 </dev/null
  "$loader" reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion' /v ProductName \
    2>/dev/null </dev/null | grep -q 'Windows XP' || {
    echo "the prefix does not present itself as Windows XP" >&2
    exit 1
  }
fi
