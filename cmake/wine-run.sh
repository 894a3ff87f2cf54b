#!/bin/sh
# Runs a Windows console program under 64-bit Wine, in the prefix that the
# test setup made (WINEPREFIX), with Wine's own diagnostics off.
: "${WINEPREFIX:?the Wine prefix is set by the test setup}"
export WINEPREFIX
export WINEDEBUG=-all
exec /usr/lib/wine/wine64 "$@"
