#!/bin/sh
# check_stack_protector.sh SMASH LOADER...: the Windows programs' stack
# protector, as the program links it, ends a process whose stack is
# overrun: SMASH, built the same way, overruns a buffer on purpose, and must
# end with the code of a stack buffer overrun (0xC0000409, of which Wine
# gives the low byte) and the protector's message, never run on.
set -u
smash=$1
shift
status=0
for mode in canary copy; do
  output=$("$@" "$smash" "$mode" 2>&1)
  code=$?
  case $mode in
    canary) message="stack smashing detected" ;;
    copy) message="buffer overflow detected" ;;
  esac
  if [ "$code" -ne 9 ] || ! printf '%s' "$output" | grep -q "$message"; then
    echo "FAIL: $mode: exit code $code, output: $output" >&2
    status=1
  else
    echo "$mode: stopped with code $code: $output"
  fi
done
exit "$status"
