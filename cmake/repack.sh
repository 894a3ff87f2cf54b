#!/usr/bin/env bash
# repack.sh EPOCH PACKAGE...: packs each package (.tar.gz, .deb or .zip)
# again so that the same files give the same bytes on any machine and file
# system: members sorted by name, owned by root, modes u=rwX,go=rX, every
# time EPOCH (seconds since 1970, UTC), and no name or time in the gzip
# header. What the package holds does not change.
set -euo pipefail
epoch=$1
shift
export LC_ALL=C TZ=UTC0 SOURCE_DATE_EPOCH=$epoch

# normalize DIRECTORY: fixed modes and times for everything in it.
normalize() {
  chmod -R u=rwX,go=rX "$1"
  find "$1" -exec touch -h -d "@$epoch" {} +
}

for package in "$@"; do
  work=$(mktemp -d "$package.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  mkdir "$work/root"
  # Named as the package, for zip, which adds .zip to a name without it.
  new=$work/$(basename "$package")
  case $package in
    *.tar.gz)
      tar -xzf "$package" -C "$work/root"
      normalize "$work/root"
      (cd "$work/root" && tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner \
        --mtime="@$epoch" -cf - -- *) | gzip -9n >"$new"
      ;;
    *.deb)
      dpkg-deb -R "$package" "$work/root"
      normalize "$work/root"
      # What dpkg-gencontrol counts: each file's size in KiB, rounded up,
      # and 1 for every other entry; never the size that a file system
      # gives a directory.
      size=$(cd "$work/root" && find . -path ./DEBIAN -prune -o ! -path . -printf '%y %s\n' |
        awk '$1 == "f" { total += int(($2 + 1023) / 1024); next } { total += 1 }
             END { print total }')
      sed -i "s/^Installed-Size: .*/Installed-Size: $size/" "$work/root/DEBIAN/control"
      dpkg-deb --root-owner-group -b "$work/root" "$new" >/dev/null
      ;;
    *.zip)
      unzip -q "$package" -d "$work/root"
      normalize "$work/root"
      # -X: no owners or extra times; -D: no entries for folders.
      (cd "$work/root" && find -- * -type f | sort | zip -X -D -q -@ "$new")
      ;;
    *)
      echo "repack.sh: $package: not a package this script knows" >&2
      exit 1
      ;;
  esac
  mv "$new" "$package"
  rm -rf "$work"
  trap - EXIT
done
