# Sourced by the check's tests that trace the program with strace: PROGRAM
# is "$1", and $work a scratch folder, removed at the end, whose windows/
# holds a YARB.INI that names the list cwd/list.lst. Skipped (77) where
# strace is not installed.
set -euo pipefail
program=$(realpath "$1")
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/windows" "$work/cwd"
printf '[Server]\r\nList File=list.lst\r\n' >"$work/windows/YARB.INI"
