#!/usr/bin/env bash
# counts_match.sh PROGRAM FILE_OR_FOLDER...: for every list given (each file
# of a folder), the check counts the same records as the conversion does,
# and reports its lines in the form "<list>:<line>: ...". The lists are the
# end-to-end cases' and the fuzz corpora's: odd bytes of every kind.
set -euo pipefail

program=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/windows" "$work/cwd"
failed=0
lists=0

# The four count lines of a run's or a check's standard output.
counts() { grep -a -E '^(Servers|Redirects|Frames|file types) - ' "$1"; }

while IFS= read -r -d '' list; do
  cp "$list" "$work/cwd/list.lst"
  printf '[Server]\r\nList File=list.lst\r\n' >"$work/windows/YARB.INI"
  rm -f "$work/cwd/DUNQ_servers.lst"
  (cd "$work/cwd" && WINDIR=$work/windows "$program" >"$work/converted")
  rm "$work/cwd/DUNQ_servers.lst"
  status=0
  (cd "$work/cwd" && WINDIR=$work/windows "$program" --check >"$work/checked") || status=$?
  lists=$((lists + 1))
  reported=$(grep -a -c '^list\.lst:[0-9]*:[0-9]*: ' "$work/checked" || true)
  said=$(sed -n 's/^Lines reported - \([0-9]*\)\r$/\1/p' "$work/checked")
  if ! diff <(counts "$work/converted") <(counts "$work/checked") >/dev/null; then
    echo "FAIL: $list: the check's counts differ from the conversion's" >&2
    failed=1
  elif [[ -e $work/cwd/DUNQ_servers.lst ]]; then
    echo "FAIL: $list: the check wrote an output file" >&2
    failed=1
  elif [[ $reported != "$said" || $status != $((reported > 0 ? 3 : 0)) ]]; then
    echo "FAIL: $list: $reported lines reported, the check says $said, exit code $status" >&2
    failed=1
  fi
done < <(find "$@" -type f ! -name case.sh -print0 | sort -z)

echo "$lists lists checked"
((lists > 0)) || failed=1
exit "$failed"
