#!/usr/bin/env bash
# sweep.sh PROGRAM [--no-memory] [--io-only]
#
# The fault sweep: makes every system call that PROGRAM makes from main on
# fail in turn, once with each error that call can give, with strace's fault
# injection, over a few scenarios (the calls of its first thread: the writes
# of the thread that writes a large list's output are failed by the end-to-
# end cases and the unit tests); then steps the data limit (RLIMIT_DATA)
# upward until a run completes. Every run must end in one of the program's
# own outcomes:
#   - the same as the clean run (an EINTR on a read or write changes nothing);
#   - a lookup that finds no file: "No Yarb.Ini Found..." or "No Yarb.Lst
#     Found...", exit 0, no output file; with --check, exit 3 and nothing on
#     standard error (the check says where it looked);
#   - exit 1 with the error report alone on standard error, naming the
#     Windows code of the injected error (expected_reports), standard output
#     a prefix of the clean run's (with --check, a settings file that cannot
#     be read said after it), DUNQ_servers.lst absent or a prefix of the
#     clean run's;
# with the list and the settings file unchanged; never a signal, an abort or
# a hang. Prints a summary per scenario.
#
# --no-memory leaves out the data-limit steps, and --io-only injects only
# into the calls on files and descriptors: a sanitized program's own run-time
# cannot take failed memory calls.
set -euo pipefail
PROGRAM=$(realpath "$1")
shift
MEMORY=1
IO_ONLY=0
for option in "$@"; do
  case $option in
    --no-memory) MEMORY=0 ;;
    --io-only) IO_ONLY=1 ;;
    *)
      echo "unknown option $option" >&2
      exit 2
      ;;
  esac
done
command -v strace >/dev/null ||
  exec sh "$(dirname "$0")/../../cmake/skipped.sh" "strace is not installed (apt-get install strace)"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
EXAMPLES=$(cd "$(dirname "$0")/../../examples" && pwd)
HELD=1
# Longest a run may take before it counts as a hang.
TIMEOUT=30

# The errors that each call can give, of those a run can meet. A call not
# named here fails with EINVAL and EIO.
errors_of() {
  case $1 in
    read | pread64 | readv) echo EIO EINTR ;;
    write | writev) echo EIO ENOSPC EPIPE EOPNOTSUPP EINVAL EINTR ;;
    open | openat) echo ENOENT EACCES EMFILE ENOMEM ENOSPC EINTR ;;
    close) echo EIO EINTR ;;
    stat | lstat | fstat | newfstatat | statx) echo EACCES ENOMEM EIO ;;
    fcntl) echo EBADF EINVAL ;;
    ftruncate) echo EIO EINTR ;;
    lseek) echo EINVAL ;;
    readlink | readlinkat) echo EACCES ENOMEM EIO ;;
    poll | ppoll) echo EINTR ENOMEM ;;
    mmap | mprotect) echo ENOMEM EACCES ;;
    munmap | madvise) echo ENOMEM ;;
    *) echo EINVAL EIO ;;
  esac
}

# The second line of the report that a run failed by CALL with ERROR
# ends with, when it ends with a report: the Windows code of the error, or
# the message that the program gives that code. A failed memory call is
# running out of memory; a failed look at standard output's descriptor
# leaves its type unknown, the text-file layer's 105.
expected_reports() {
  local call=$1 error=$2
  case $call in
    mmap | mprotect | munmap | madvise) echo "Out of memory." ;;
    fcntl | fstat | newfstatat | statx) echo "I/O error 105." ;;
  esac
  case $error in
    ENOENT) echo "File not found." ;;
    EACCES) echo "File access denied." ;;
    EMFILE) echo "Too many open files." ;;
    EBADF) echo "I/O error 6." ;;
    ENOMEM) echo "I/O error 8." ;;
    EINTR) echo "I/O error 31." ;;
    EOPNOTSUPP) echo "I/O error 50." ;;
    EINVAL) echo "I/O error 87." ;;
    ENOSPC) echo "I/O error 112." ;;
    EPIPE) echo "I/O error 232." ;;
    EIO) echo "I/O error 1117." ;;
    *) echo "(no report expected for $error)" ;;
  esac
}

# Calls left alone: exit_group never returns; the C library reads a failed
# brk as success; and futex is its wait for the thread that writes the
# output file, and its wake of it, which the kernel never fails but with
# EINTR or EAGAIN on a wait (the program and the C library wait again then),
# while the C library takes any other failure for a fault of its own and
# ends the process. With --io-only, all but the calls on files and
# descriptors.
skipped_call() {
  case $1 in
    exit_group | brk | futex) return 0 ;;
    read | pread64 | readv | write | writev | open | openat | close | stat | lstat | fstat | \
      newfstatat | statx | fcntl | ftruncate | lseek | readlink | readlinkat | poll | ppoll)
      return 1
      ;;
    *) ((IO_ONLY)) ;;
  esac
}

# A scenario: WINDOWS_DIR holds the settings file, CWD the list; STDOUT_MODE
# is "file" or "pipe"; ENVIRONMENT holds extra VARIABLE=VALUE words, and
# ARGUMENTS the program's arguments. OUTPUT is the file that the run writes;
# with OUTPUT_WHOLE (a mended copy, written beside and renamed), a failed
# run leaves none of it, where a conversion may leave a prefix.
new_scenario() {
  SCENARIO=$1
  STDOUT_MODE=$2
  ENVIRONMENT=()
  ARGUMENTS=()
  OUTPUT=DUNQ_servers.lst
  OUTPUT_WHOLE=0
  DIR=$WORK/$SCENARIO
  WINDOWS_DIR=$DIR/windows
  CWD=$DIR/cwd
  mkdir -p "$WINDOWS_DIR" "$CWD"
}

with_example_list() {
  cp "$EXAMPLES/windows/YARB.INI" "$WINDOWS_DIR/YARB.INI"
  cp "$EXAMPLES/yarb.lst" "$CWD/yarb.lst"
}

# run_program OUT [WRAPPER...]: runs the program once in a fresh copy of the
# scenario's working directory, leaving it in OUT/cwd, with OUT/stdout,
# OUT/stderr and OUT/status. Every run has its copy at the same path, which
# the check shows in full.
run_program() {
  local out=$1 work=$DIR/work
  shift
  rm -rf "$out" "$work"
  mkdir -p "$out"
  cp -a "$CWD" "$work"
  set +e
  (
    cd "$work"
    local command=(env -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANG -u LANGUAGE
      "WINDIR=$WINDOWS_DIR" "${ENVIRONMENT[@]}" "$@" "$PROGRAM" "${ARGUMENTS[@]}")
    if [[ $STDOUT_MODE == pipe ]]; then
      timeout -k 5 "$TIMEOUT" "${command[@]}" 2>"$out/stderr" </dev/null | cat >"$out/stdout"
      exit "${PIPESTATUS[0]}"
    else
      timeout -k 5 "$TIMEOUT" "${command[@]}" >"$out/stdout" 2>"$out/stderr" </dev/null
    fi
  ) 2>/dev/null # (not the shell's own notice of a run ended by a signal)
  echo $? >"$out/status"
  set -e
  mv "$work" "$out/cwd"
}

# is_prefix SHORT LONG: file SHORT is the start of file LONG.
is_prefix() {
  local size
  size=$(stat -c %s "$1")
  [[ $size -le $(stat -c %s "$2") ]] && cmp -s -n "$size" "$1" "$2"
}

# Records the clean run and the two outcomes of a lookup that finds nothing.
prepare_scenario() {
  run_program "$DIR/clean"
  [[ $(cat "$DIR/clean/status") == 0 ]] || {
    echo "FAIL: $SCENARIO: the clean run ends with $(cat "$DIR/clean/status")" >&2
    cat "$DIR/clean/stderr" >&2
    exit 1
  }
  local windows=$WINDOWS_DIR
  WINDOWS_DIR=$DIR/windows_without_settings
  mkdir -p "$WINDOWS_DIR"
  run_program "$DIR/no_settings"
  WINDOWS_DIR=$DIR/windows_without_list_file
  mkdir -p "$WINDOWS_DIR"
  printf '[Server]\r\n' >"$WINDOWS_DIR/YARB.INI"
  run_program "$DIR/no_list"
  WINDOWS_DIR=$windows
  INPUTS_SUM=$(cd "$DIR" && find windows cwd -type f -exec sha256sum {} + | sort)
}

# judge OUT WHAT OUTCOME [REPORTS]: the run in OUT ended in one of the
# outcomes (OUTCOME any), only in that of the clean run (clean), or only
# with the report (report); a report with one of the second lines that
# REPORTS names (one a line), when given.
judge() {
  local out=$1 what=$2 outcome=$3 reports=${4-} status
  status=$(cat "$out/status")
  local verdict=
  if [[ $(cd "$DIR" && find windows cwd -type f -exec sha256sum {} + | sort) != "$INPUTS_SUM" ]]; then
    verdict="changed the list or the settings file"
  elif compgen -G "$out/cwd/*.partial*" >/dev/null; then
    verdict="left a partial file beside its output"
  elif ((status == 124 || status == 137)); then
    verdict="hung"
  elif ((status > 128)); then
    verdict="ended by signal $((status - 128))"
  elif [[ $outcome == report ]] && ((status != 1)); then
    verdict="ended with $status: a failure here must end with the report"
  elif same_as "$out" "$DIR/clean"; then
    verdict=
  elif [[ $outcome == clean ]]; then
    verdict="differs from the clean run"
  elif ((status == 0)) && { same_as "$out" "$DIR/no_settings" || same_as "$out" "$DIR/no_list"; }; then
    verdict=
  elif ((status == 3)) && [[ " ${ARGUMENTS[*]} " == *" --check "* && ! -s $out/stderr ]] &&
    grep -Eq $'^No Yarb\\.(Ini|Lst) Found\\.\\.\\.\r$' "$out/stdout"; then
    verdict=
  elif ((status == 1)); then
    verdict=$(judge_failure "$out" "$reports")
  else
    verdict="ended with $status"
  fi
  RUNS=$((RUNS + 1))
  if [[ -n $verdict ]]; then
    HELD=0
    SCENARIO_HELD=0
    echo "FAIL: $SCENARIO: $what: $verdict" >&2
    echo "  exit $status; stderr:" >&2
    sed 's/^/  | /' "$out/stderr" | cut -c 1-200 >&2
  fi
}

# same_as OUT REFERENCE: the same exit code, standard output, standard error
# and output file (or its absence).
same_as() {
  local out=$1 reference=$2
  [[ $(cat "$out/status") == $(cat "$reference/status") ]] &&
    cmp -s "$out/stdout" "$reference/stdout" && cmp -s "$out/stderr" "$reference/stderr" &&
    if [[ -e $reference/cwd/$OUTPUT ]]; then
      cmp -s "$out/cwd/$OUTPUT" "$reference/cwd/$OUTPUT"
    else
      [[ ! -e $out/cwd/$OUTPUT ]]
    fi
}

# With --check, a settings file that cannot be read is said on a line of
# its own, after a prefix of the clean run's output, before the report.
said_settings_unreadable() {
  local out=$1
  [[ " ${ARGUMENTS[*]} " == *" --check "* ]] &&
    [[ $(tail -n 1 "$out/stdout") == $'The settings file cannot be read:\r' ]] &&
    head -n -1 "$out/stdout" >"$out/stdout_before_unreadable" &&
    is_prefix "$out/stdout_before_unreadable" "$DIR/clean/stdout"
}

# What is wrong with a run that ended with exit code 1, or nothing.
judge_failure() {
  local out=$1 reports=$2
  local report='^Exception (EInOutError|EOutOfMemory) in module [^ ]+ at [0-9A-F]{8}\.\r\n[^\r\n]*[^.\r\n]\.\r\n\r\n$'
  local message
  message=$(sed -n '2s/\r$//p' "$out/stderr")
  if ! LC_ALL=C grep -Pzq "$report" "$out/stderr"; then
    echo "standard error is not the error report alone"
  elif [[ -n $reports ]] && ! grep -qxF -- "$message" <<<"$reports"; then
    echo "the report says \"$message\", expected one of: ${reports//$'\n'/, }"
  elif ! is_prefix "$out/stdout" "$DIR/clean/stdout" && ! said_settings_unreadable "$out"; then
    echo "standard output is not a prefix of the clean run's"
  elif ((OUTPUT_WHOLE)) && [[ -e $out/cwd/$OUTPUT ]] &&
    ! cmp -s "$out/cwd/$OUTPUT" "$DIR/clean/cwd/$OUTPUT"; then
    echo "$OUTPUT is left after a failure, and is not whole"
  elif [[ -e $out/cwd/$OUTPUT ]] && ! is_prefix "$out/cwd/$OUTPUT" "$DIR/clean/cwd/$OUTPUT"; then
    echo "$OUTPUT is not a prefix of the clean run's"
  fi
}

# Fails each call from main on in turn, with each of its errors.
sweep_calls() {
  local trace=$DIR/trace
  run_program "$DIR/traced" strace -qq -o "$trace" -e signal=none
  same_as "$DIR/traced" "$DIR/clean" || {
    echo "FAIL: $SCENARIO: the run under strace differs from the clean run" >&2
    exit 1
  }
  # "name ordinal" for each call from main on: main's first call is the
  # program's own ignoring of SIGPIPE (nothing here ignores a signal for
  # it), which marks where main begins in the trace.
  local calls
  calls=$(awk '
    { name = $0; sub(/\(.*/, "", name); count[name]++ }
    /^rt_sigaction\(SIGPIPE, \{sa_handler=SIG_IGN/ { from_main = 1 }
    from_main { print name, count[name] }' "$trace")
  [[ -n $calls ]] || {
    echo "FAIL: $SCENARIO: no call from main on in the trace" >&2
    exit 1
  }
  # The close of the output file (of its partial file, for one written
  # beside): a failure there may have lost what was written, so it must end
  # with the report, never as a clean run. A run that never closes it would
  # never meet that failure: it fails here.
  local output_close opened=$OUTPUT
  ((OUTPUT_WHOLE)) && opened=$OUTPUT.partial
  output_close=$(awk -v opened="\"$opened\"" '
    { name = $0; sub(/\(.*/, "", name); count[name]++ }
    /^openat\(/ && index($0, opened) > 0 { output = $NF }
    name == "close" && output != "" && $0 ~ "^close\\(" output "\\)" { print count[name]; closed = 1; exit }
    END { if (output != "" && !closed) print "never" }
  ' "$trace")
  if [[ $output_close == never ]]; then
    echo "FAIL: $SCENARIO: $opened is opened and never closed" >&2
    HELD=0
    SCENARIO_HELD=0
  fi
  local name ordinal error outcome swept=0
  while read -r name ordinal; do
    skipped_call "$name" && continue
    swept=$((swept + 1))
    for error in $(errors_of "$name"); do
      run_program "$DIR/injected" strace -qq -o /dev/null -e signal=none -e trace="$name" \
        -e inject="$name:error=$error:when=$ordinal"
      outcome=any
      [[ $error == EINTR && $name =~ ^(read|write)$ ]] && outcome=clean
      [[ $name == close && $ordinal == "$output_close" && $error != EINTR ]] && outcome=report
      judge "$DIR/injected" "$name #$ordinal fails with $error" "$outcome" \
        "$(expected_reports "$name" "$error")"
    done
  done <<<"$calls"
  SWEPT=$swept
}

# Steps the data limit upward until a run completes: every run below that
# ends with the "Out of memory." report, unless the limit is below what the
# dynamic loader and the C library need to start the program at all (the
# run never reaches main, which strace shows).
sweep_memory() {
  local limit=0 step=16 before_main=0
  while ((limit < 1024 * 1024)); do
    run_program "$DIR/limited" strace -qq -o "$DIR/limited_trace" -e signal=none \
      -e trace=rt_sigaction prlimit --data=$((limit * 1024))
    # The program's own ignoring of SIGPIPE, main's first call (this test
    # ignores no signal for it; the pattern only finds the program's call
    # in the trace): without it, the run ended before main.
    if ! grep -q '^rt_sigaction(SIGPIPE, {sa_handler=SIG_IGN' "$DIR/limited_trace"; then
      before_main=$((before_main + 1))
    else
      judge "$DIR/limited" "a data limit of $limit KiB" any
      if same_as "$DIR/limited" "$DIR/clean"; then
        MEMORY_SUMMARY="; data limit stepped by $step KiB: completes from $limit KiB"
        MEMORY_SUMMARY+=" ($before_main steps too small to reach main)"
        return
      fi
      if [[ $(cat "$DIR/limited/status") == 1 ]] && ! grep -q 'EOutOfMemory' "$DIR/limited/stderr"; then
        HELD=0
        SCENARIO_HELD=0
        echo "FAIL: $SCENARIO: a data limit of $limit KiB ends with another report" >&2
      fi
    fi
    limit=$((limit + step))
  done
  HELD=0
  SCENARIO_HELD=0
  echo "FAIL: $SCENARIO: no run completes under a data limit of 1 GiB" >&2
}

finish_scenario() {
  RUNS=0
  SCENARIO_HELD=1
  MEMORY_SUMMARY=
  prepare_scenario
  sweep_calls
  ((MEMORY)) && sweep_memory
  local verdict="all held"
  ((SCENARIO_HELD)) || verdict="FAILED"
  printf '%-28s %3d calls swept, %4d runs%s: %s\n' "$SCENARIO" "$SWEPT" "$RUNS" \
    "$MEMORY_SUMMARY" "$verdict"
}

new_scenario example_stdout_to_file file
with_example_list
finish_scenario

new_scenario example_stdout_to_pipe pipe
with_example_list
finish_scenario

new_scenario russian_messages file
with_example_list
ENVIRONMENT=(LC_ALL=ru_RU.UTF-8)
finish_scenario

# A list of 1 MiB: several reads of the list and writes of the output file.
new_scenario list_of_several_buffers file
printf '[Server]\r\nList File=big.lst\r\n' >"$WINDOWS_DIR/YARB.INI"
for ((i = 0; i < 2000; i++)); do
  cat "$EXAMPLES/yarb.lst"
done >"$CWD/big.lst"
finish_scenario

new_scenario no_settings_file file
finish_scenario

# The check of a list of 5,000 names, none repeated: every table of the
# names gets its first pages, each a call that may fail. (The list is named
# by its full path, which the check shows: the same for every run.)
new_scenario check_of_many_names file
printf '[Server]\r\nList File=%s\r\n' "$CWD/names.lst" >"$WINDOWS_DIR/YARB.INI"
seq 5000 | sed 's/.*/CS>site&>C:\\www>index.html>\r/' >"$CWD/names.lst"
ARGUMENTS=(--check)
finish_scenario

# The check of a good list with its mended copy, written beside and then
# renamed: a failure leaves no partial file, and a copy only once it is
# whole (a failed write of the report after it). (The list and the copy are
# named by their full paths, which the check shows.)
new_scenario check_with_mended_copy file
cp "$EXAMPLES/yarb.lst" "$CWD/yarb.lst"
printf '[Server]\r\nList File=%s\r\n' "$DIR/work/yarb.lst" >"$WINDOWS_DIR/YARB.INI"
ARGUMENTS=(--check --mend "$DIR/work/mended.lst")
OUTPUT=mended.lst
OUTPUT_WHOLE=1
finish_scenario

((HELD)) || exit 1
