#!/usr/bin/env bash
# settings_rewritten.sh PROGRAM: the settings file is truncated or rewritten
# in place by another process while the program reads it, many times. Every
# run must end in one of the program's outcomes, whatever it found: the
# conversion, "No Yarb.Lst Found..." or "No Yarb.Ini Found..." with exit 0,
# or the error report with exit 1; never a signal.
set -euo pipefail
PROGRAM=$(realpath "$1")
WORK=$(mktemp -d)
WRITER=
trap '[[ -z $WRITER ]] || kill "$WRITER" 2>/dev/null; rm -rf "$WORK"' EXIT
mkdir "$WORK/windows" "$WORK/cwd"
SETTINGS=$WORK/windows/YARB.INI
printf 'FT>.txt>text/plain>\r\n' >"$WORK/cwd/list.lst"
SECTION=$'[Server]\r\nList File=list.lst\r\n'
RUNS=0
FAILED=0

# Runs the program once and judges how it ended.
run_once() {
  local status=0
  (cd "$WORK/cwd" && WINDIR=$WORK/windows "$PROGRAM" >"$WORK/stdout" 2>"$WORK/stderr") ||
    status=$?
  RUNS=$((RUNS + 1))
  local verdict=
  if ((status > 1)); then
    verdict="ended with $status"
  elif ((status == 1)) && ! grep -q '^Exception EInOutError' "$WORK/stderr"; then
    verdict="ended with 1 but no report"
  elif ((status == 0)) && [[ -s $WORK/stderr ]]; then
    verdict="ended with 0 and wrote to standard error"
  elif ((status == 0)) && ! grep -Eq 'file types - 1|No Yarb.Lst Found|No Yarb.Ini Found' "$WORK/stdout"; then
    verdict="ended with 0 and none of its outcomes"
  fi
  if [[ -n $verdict ]]; then
    FAILED=1
    echo "FAIL: run $RUNS $verdict" >&2
    cat "$WORK/stderr" >&2
  fi
  rm -f "$WORK/cwd/DUNQ_servers.lst"
}

# A settings file of 64 MB, the section last, truncated or rewritten while
# the program reads it.
large_settings() {
  {
    for ((i = 0; i < 8; i++)); do
      printf 'Filler%d=' "$i"
      head -c 8388608 /dev/zero | tr '\0' 'v'
      printf '\r\n'
    done
    printf '%s' "$SECTION"
  } >"$WORK/large.ini"
}
large_settings
for ((round = 0; round < 24; round++)); do
  cp "$WORK/large.ini" "$SETTINGS"
  delay=$(printf '0.%03d' $((RANDOM % 60)))
  case $((round % 3)) in
    0) (sleep "$delay" && : >"$SETTINGS") & ;;
    1) (sleep "$delay" && truncate -s 1000 "$SETTINGS") & ;;
    2) (sleep "$delay" && printf '%s' "$SECTION" 1<>"$SETTINGS") & ;;
  esac
  run_once
  wait
done

# A small settings file rewritten in place, over and over, while the program
# runs again and again.
printf '%s' "$SECTION" >"$SETTINGS"
(
  while :; do
    : >"$SETTINGS"
    printf '%s' "$SECTION" 1<>"$SETTINGS"
  done
) &
WRITER=$!
for ((round = 0; round < 300; round++)); do
  run_once
done
kill "$WRITER"
wait "$WRITER" 2>/dev/null || true
WRITER=

echo "$RUNS runs with the settings file rewritten under the program: " \
  "$( ((FAILED)) && echo FAILED || echo all held)"
exit "$FAILED"
