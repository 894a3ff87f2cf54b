#!/usr/bin/env bash
# check_reproducible.sh SOURCE_DIR PACKAGES_DIR: the packages are
# reproducible. The source tree is copied into another folder, on a tmpfs
# where the machine has one (so that even the file system differs), and
# packed there a second time, as the package preset does but without the
# tests; every package, and SHA256SUMS, must be the same to the byte. A
# package that differs is named, and shown by diffoscope where it is
# installed.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
packages=$(cd "$2" && pwd)

scratch_parent=
if [[ $(stat -f -c %T /dev/shm 2>/dev/null) == tmpfs && -w /dev/shm ]]; then
  scratch_parent=/dev/shm
  echo "packing again in a folder on a tmpfs (/dev/shm)"
else
  echo "no writable tmpfs at /dev/shm: packing again in another folder of $(stat -f -c %T "${TMPDIR:-/tmp}")"
fi
work=$(mktemp -d ${scratch_parent:+-p "$scratch_parent"})
trap 'rm -rf "$work"' EXIT

# The whole tree as it is, with its git history (the date comes from the
# last commit), but none of its builds.
tar -C "$source_dir" --exclude=./build -cf - . | tar -C "$work" -xf -
cd "$work"
{
  cmake --preset package -DYARB2DUNQ_BUILD_TESTS=OFF
  cmake --build --preset package
  cpack --preset package
} >"$work.log" 2>&1 || {
  tail -40 "$work.log" >&2
  echo "FAIL: the second packing failed (above)" >&2
  exit 1
}
rm -f "$work.log"

again=$work/build/package/packages
differ=()
for file in "$packages"/*.deb "$packages"/*.tar.gz "$packages"/*.zip "$packages"/SHA256SUMS; do
  name=$(basename "$file")
  if ! cmp -s "$file" "$again/$name"; then
    differ+=("$name")
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$file" "$again/$name" | head -60 >&2 || true
    fi
  fi
done
if ((${#differ[@]})); then
  echo "FAIL: packed again from $work, these differ: ${differ[*]}" >&2
  exit 1
fi
echo "every package and SHA256SUMS packed again in another folder: the same to the byte"
