#!/bin/sh
# run.sh LOADER PROGRAM [ARGUMENT...]: runs a Windows console program under
# Wine's LOADER (wine for 32-bit programs, wine64 for 64-bit ones), in the
# prefix that the test setup made (WINEPREFIX), with Wine's own diagnostics
# off.
: "${WINEPREFIX:?the Wine prefix is set by the test setup}"
export WINEPREFIX
export WINEDEBUG=-all
loader=$1
shift
exec "/usr/lib/wine/$loader" "$@"
