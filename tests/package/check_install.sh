#!/bin/sh
# check_install.sh BUILD_DIR: cmake --install of the build into a scratch
# prefix gives exactly the installed layout that README names.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
actual=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected='bin/yarb2dunq
share/doc/yarb2dunq/LICENSE
share/doc/yarb2dunq/README.md
share/man/man1/yarb2dunq.1'
if [ "$actual" != "$expected" ]; then
  echo "FAIL: cmake --install gives:" >&2
  echo "$actual" >&2
  exit 1
fi
[ -x "$prefix/bin/yarb2dunq" ] || { echo "FAIL: bin/yarb2dunq is not executable" >&2; exit 1; }
echo "cmake --install: the program, the manual page, README and LICENSE"
