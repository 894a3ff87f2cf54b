#!/usr/bin/env bash
# Runs one end-to-end case of yarb2dunq as a user would run it:
#
#   run_case.sh CASE_DIR PROGRAM [EMULATOR...]
#
# CASE_DIR holds case.sh, which prepares a Windows directory and a working
# directory with the helpers below, runs the program once with `run`, and
# says what the run must give with the `expect_` helpers: standard output,
# standard error, exit code and the files left in the working directory,
# each compared byte for byte. The case fails unless all four are stated.
# EMULATOR, when given, runs PROGRAM (a Windows build under Wine, say).
set -euo pipefail

CASE_DIR=$(cd "$1" && pwd)
PROGRAM=$2
shift 2
EMULATOR=("$@")

WORK=$(mktemp -d)
CWD=$WORK/cwd
mkdir "$CWD"
if [[ $PROGRAM == *.exe ]]; then
  # The Windows directory is the Wine prefix's, shared by the cases: what a
  # case adds to it is removed again when the case ends.
  TARGET=windows
  WINDOWS_DIR=${WINEPREFIX:?}/drive_c/windows
  WINDOWS_DIR_BEFORE=$(ls -A "$WINDOWS_DIR")
  # 32 or 64, from the machine field of the program's PE header.
  pe_header=$(od -An -tu4 -j 60 -N 4 "$PROGRAM" | tr -d ' ')
  if [[ $(od -An -tx2 -j $((pe_header + 4)) -N 2 "$PROGRAM" | tr -d ' ') == 014c ]]; then
    WINDOWS_BITS=32
  else
    WINDOWS_BITS=64
  fi
else
  TARGET=linux
  WINDOWS_DIR=$WORK/windows
  mkdir "$WINDOWS_DIR"
fi
clean_up() {
  if [[ $TARGET == windows ]]; then
    comm -13 <(echo "$WINDOWS_DIR_BEFORE") <(ls -A "$WINDOWS_DIR") |
      while IFS= read -r added; do rm -rf "${WINDOWS_DIR:?}/$added"; done
  fi
  chmod -R u+rwX "$WORK"
  rm -rf "$WORK"
}
trap clean_up EXIT
MODULE=$(basename "$PROGRAM")
FAILED=0
STATED=()
EXIT_CODE=
# The encoding of the console text that the run is expected to print.
CONSOLE_ENCODING=UTF-8

# The report when a write passes the file-size limit (ulimit -f): Windows
# has no such limit, and Wine reports the EFBIG of Linux as error 31, where a
# full disk on Windows gives 112 as Linux does.
if [[ $TARGET == windows ]]; then
  FILE_SIZE_LIMIT_REPORT="I/O error 31."
else
  FILE_SIZE_LIMIT_REPORT="I/O error 112."
fi

BANNER_EN=$'\r\nYARB to DUNQ List File Convertor\r\n(c) 2026 The yarb2dunq developers\r\n'
BANNER_RU=$'\r\nКонвертор файлов конфигурации YARB в формат DUNQ\r\n(c) 2026 Разработчики yarb2dunq\r\n'

# skip REASON: the case cannot run here; it says why and is counted as skipped.
skip() {
  echo "skipped: $*"
  exit 77
}

# A build of the program made to take the block scan version that
# YARB2DUNQ_SCAN_VERSION names runs only where the processor has it: where
# not, it refuses even to print its version.
if [[ -n ${YARB2DUNQ_SCAN_VERSION-} ]] && ! "${EMULATOR[@]}" "$PROGRAM" --version >/dev/null 2>&1; then
  skip "this processor cannot run the $YARB2DUNQ_SCAN_VERSION scan"
fi

fail() {
  echo "FAIL: $*" >&2
  FAILED=1
}

# Shows how two files differ, byte by byte.
show_difference() {
  diff <(od -An -c -v "$1") <(od -An -c -v "$2") | head -40 >&2 || true
}

# settings TEXT: the settings file YARB.INI in the Windows directory.
settings() { printf '%s' "$1" >"$WINDOWS_DIR/YARB.INI"; }

# file NAME [TEXT]: a file in the working directory.
file() {
  mkdir -p "$(dirname "$CWD/$1")"
  printf '%s' "${2-}" >"$CWD/$1"
}

# case_file NAME [SOURCE]: a file of the case folder copied into the working
# directory.
case_file() { cp "$CASE_DIR/${2:-$1}" "$CWD/$1"; }

# run [--stdout=PATH|--stdout=closed|--stdout=fd:N|--stdout=console] [--append-stdout]
#     [--stdin-closed] [--code-page=N]
#     [--directory=RELATIVE]
#     [--file-size-limit=KIB] [--address-space-limit=KIB] [--unprivileged]
#     [--peak-memory] [VARIABLE=VALUE...] [-- ARGUMENT...]
# Runs the program once in the working directory, with WINDIR pointing to
# the case's Windows directory and no locale unless the case gives one, and
# with the ARGUMENTs after "--" (none unless given). --directory runs it in
# the folder RELATIVE to the working directory instead, entered a folder at
# a time, so that it may lie deeper than a path can name. --stdout=console
# runs it with standard output on a pseudo-terminal (`script`), what it
# shows saved in $WORK/console; --code-page (Windows only) first sets the
# console's code page, as chcp does in cmd.
# --peak-memory measures its peak resident memory (Linux only; see
# expect_peak_memory_at_most).
run() {
  local stdout=$WORK/stdout append=0 limit= address_space= stdin_closed=0 directory=
  local variables=() user=() measure=() arguments=() code_page=
  while (($#)); do
    local argument=$1
    shift
    case $argument in
      --)
        arguments=("$@")
        break
        ;;
      --stdout=*) stdout=${argument#--stdout=} ;;
      --append-stdout) append=1 ;;
      --stdin-closed) stdin_closed=1 ;;
      --code-page=*) code_page=${argument#--code-page=} ;;
      --directory=*) directory=${argument#--directory=} ;;
      --file-size-limit=*) limit=${argument#--file-size-limit=} ;;
      --address-space-limit=*) address_space=${argument#--address-space-limit=} ;;
      --unprivileged)
        # Permissions do not stop root: run as nobody, who may read but not
        # write what the case made.
        if [[ $(id -u) == 0 ]]; then
          user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
          chmod a+rX "$WORK" "$WORK"/* "$CWD"/* "$WINDOWS_DIR"
        fi
        ;;
      --peak-memory)
        if [[ $TARGET == linux ]]; then
          measure=("${YARB2DUNQ_MEASURE:?the measure helper}" "$WORK/measured")
        fi
        ;;
      *) variables+=("$argument") ;;
    esac
  done
  for variable in "${variables[@]}"; do
    case $TARGET:$variable in
      # Windows writes Russian in the console's OEM code page, 866.
      windows:LC_ALL=ru_RU*) CONSOLE_ENCODING=CP866 ;;
      linux:LC_ALL=ru_RU.CP866*) CONSOLE_ENCODING=CP866 ;;
      linux:LC_ALL=ru_RU.KOI8-R*) CONSOLE_ENCODING=KOI8-R ;;
    esac
  done
  : >"$WORK/stdout"
  set +e
  (
    cd "$CWD"
    local part
    IFS=/ read -ra parts <<<"$directory"
    for part in "${parts[@]}"; do
      cd "$part"
    done
    if [[ -n $limit ]]; then
      # Windows has no file-size limit: under Wine the limit stands in for
      # a full disk, and the signal that Linux sends first would end Wine
      # itself, which does not ignore it. A Windows program cannot ignore a
      # Linux signal (Windows has no such call), so it is ignored for it
      # here; the Linux program ignores it on its own, and its runs must not
      # have it ignored for them.
      if [[ $TARGET == windows ]]; then
        trap '' XFSZ
      fi
      ulimit -f "$limit"
    fi
    if [[ -n $address_space ]]; then
      ulimit -v "$address_space"
    fi
    if [[ $stdout == closed ]]; then
      exec >&-
    elif [[ $stdout == console ]]; then
      :
    elif [[ $stdout == fd:* ]]; then
      exec >&"${stdout#fd:}"
    elif ((append)); then
      exec >>"$stdout"
    else
      exec >"$stdout"
    fi
    exec 2>"$WORK/stderr"
    if ((stdin_closed)); then
      exec <&-
    fi
    local program=("$PROGRAM")
    if [[ -n $code_page ]]; then
      program=(cmd /c "chcp $code_page > nul & Z:${PROGRAM//\//\\}")
    fi
    local command=(env -u LC_ALL -u LC_MESSAGES -u LC_CTYPE -u LANG -u LANGUAGE
      "WINDIR=$WINDOWS_DIR" "${variables[@]}" "${user[@]}" "${measure[@]}" "${EMULATOR[@]}"
      "${program[@]}" "${arguments[@]}")
    if [[ $stdout == console ]]; then
      exec script -qefc "$(printf '%q ' "${command[@]}")" /dev/null </dev/null >"$WORK/console"
    fi
    exec "${command[@]}"
  )
  EXIT_CODE=$?
  set -e
}

# console_text TEXT: TEXT (written in UTF-8) as the console gets it.
console_text() {
  if [[ $CONSOLE_ENCODING == UTF-8 ]]; then
    printf '%s' "$1"
  else
    printf '%s' "$1" | iconv -f UTF-8 -t "$CONSOLE_ENCODING"
  fi
}

compare_with() {
  local what=$1 expected=$2 actual=$3
  if ! cmp -s "$expected" "$actual"; then
    fail "$what differs (expected, then actual):"
    show_difference "$expected" "$actual"
  fi
}

expect_exit() {
  STATED+=(exit)
  [[ $EXIT_CODE == "$1" ]] || {
    # Standard error tells why: the program's report, or the loader's or
    # Wine's when the program did not start.
    fail "exit code $EXIT_CODE, expected $1; standard error:"
    head -c 2000 "$WORK/stderr" | cat -v >&2
  }
}

# expect_stdout LINE...: standard output is these lines, each ended by CR LF.
expect_stdout() {
  STATED+=(stdout)
  local line
  for line in "$@"; do
    console_text "$line"
    printf '\r\n'
  done >"$WORK/expected_stdout"
  compare_with "standard output" "$WORK/expected_stdout" "$WORK/stdout"
}

# expect_console_shows RUN LINE...: the console of a run with
# --stdout=console shows each LINE. The console adds control sequences of
# its own, so each line is looked for in what it shows; when one is missing,
# what it showed is printed, so that a failed run can be told from a wrong
# text. RUN names the run in the failure, if the case makes several.
expect_console_shows() {
  STATED+=(stdout)
  local run=$1 line missing=0
  shift
  for line in "$@"; do
    grep -qF "$line" "$WORK/console" || {
      fail "${run:+$run: }the console does not show [$line]"
      missing=1
    }
  done
  if ((missing)); then
    echo "the console showed:" >&2
    cat -v "$WORK/console" >&2
  fi
}

# expect_stdout_converted SERVERS REDIRECTS FRAMES FILE_TYPES: standard
# output is that of an English run that converted the list with these counts.
expect_stdout_converted() {
  expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Yarb.Lst Found..." \
    "DUNQ_servers.lst created..." "" "Founded:" "" \
    "Servers - $1" "Redirects - $2" "Frames - $3" "file types - $4"
}

# usage_lines en|ru: sets USAGE to the lines of the usage, in that
# language, as this system's program gives it.
usage_lines() {
  local origin=" (\$WINDIR, /etc)" help="--help    "
  if [[ $TARGET == windows ]]; then
    origin="" help="--help, /?"
  fi
  if [[ $1 == ru ]]; then
    USAGE=("Использование: yarb2dunq [--check [--mend ФАЙЛ] | --help | --version]" ""
      "Переносит список веб-сервера YARB в список веб-сервера DUNQ. Запускается"
      "без аргументов в папке, где должен лежать новый список." ""
      "Читает YARB.INI в папке Windows$origin"
      'и файл списка, названный в нём ключом "List File" раздела [Server],'
      "и пишет каждую запись списка в DUNQ_servers.lst в текущей папке,"
      "очищая прежний файл с этим именем. С --check ничего не пишет, а называет"
      "каждую строку списка, которую перенос пропустит, обрежет, опустошит или"
      "запишет не так, с колонкой, где начинается ошибка; пустые строки,"
      'комментарии (строки, которые начинаются с ";", "#" или "//") и Ctrl-Z'
      "в конце файла потерей не считаются; в конце идут счётчики, комментарии и"
      "строки по причинам." ""
      "Код выхода: 0 работа доведена до конца, или проверка ничего не нашла;"
      "1 ошибка файловой операции (о ней сказано в потоке ошибок), или читатель"
      "канала проверки перестал читать; 2 аргумент, которого программа не"
      "принимает; 3 проверка нашла строки для отчёта или не нашла YARB.INI либо"
      "список." ""
      "  --check     проверить список, ничего не записывая"
      "  --mend ФАЙЛ с --check ещё и записать в новый ФАЙЛ копию"
      "              списка со всеми верными исправлениями"
      "  $help  показать этот текст и выйти"
      "  --version   показать версию и выйти")
  else
    USAGE=("Usage: yarb2dunq [--check [--mend FILE] | --help | --version]" ""
      "Converts the list file of the YARB web server into the list of the DUNQ"
      "web server. Run it with no arguments in the folder where the new list"
      "should go." ""
      "It reads YARB.INI in the Windows folder$origin"
      'and the list file that its key "List File" of section [Server] names,'
      "and writes every record of that list to DUNQ_servers.lst in the current"
      "folder, emptying a file of that name. With --check it writes nothing and"
      "names each line of the list that the conversion would skip, cut, empty or"
      "write oddly, with the column where the fault begins; blank lines, comments"
      '(lines that begin with ";", "#" or "//") and a Ctrl-Z at the end of the'
      "file are no loss, and it ends with the counts, the comments, and the lines"
      "by reason." ""
      "Exit code: 0 the run completed, or the check found nothing to report;"
      "1 a file operation failed (reported on standard error), or the reader"
      "of the check's pipe stopped reading; 2 an argument that the program does"
      "not take; 3 the check found lines to report, or did not find YARB.INI or"
      "the list." ""
      "  --check     check the list, write nothing"
      "  --mend FILE with --check, also write a copy of the list with"
      "              every sure mend made to FILE, a new file"
      "  $help  show this text and exit"
      "  --version   show the version and exit")
  fi
}

# shown_path PATH: a full path of this machine as the program shows it:
# itself, or under Wine the same on drive Z:, with backslashes.
shown_path() {
  if [[ $TARGET == windows ]]; then
    printf 'Z:%s' "${1//\//\\}"
  else
    printf '%s' "$1"
  fi
}

# Where the program looks for the settings file, as it shows it.
if [[ $TARGET == windows ]]; then
  SETTINGS_SHOWN='C:\windows\YARB.INI'
else
  SETTINGS_SHOWN=$WINDOWS_DIR/YARB.INI
fi

# expect_stdout_checked LIST_NAME SERVERS REDIRECTS FRAMES FILE_TYPES COMMENTS
#                       [REPORT_LINE...] [-- COUNT_BY_REASON...]: standard
# output is that of an English check of the list LIST_NAME in the working
# directory that found both files, reported these lines (each followed by
# its "  mend: " line where it has one), counted these records and
# comments, and these lines by reason ("lines with a name taken before -
# 2").
expect_stdout_checked() {
  local list=$1 counts=("${@:2:5}") reports=() reasons=() reported=0 mended=0
  shift 6
  while (($#)) && [[ $1 != -- ]]; do
    reports+=("$1")
    if [[ $1 == "  mend: "* ]]; then
      mended=$((mended + 1))
    else
      reported=$((reported + 1))
    fi
    shift
  done
  if (($#)); then
    reasons=("${@:2}")
  fi
  local mends=()
  if ((mended > 0)); then
    mends=("Lines with a mend - $mended")
  fi
  expect_stdout "$BANNER_EN" "Yarb.Ini Found..." "Settings file: $SETTINGS_SHOWN" \
    "Yarb.Lst Found..." "List file: $(shown_path "$CWD/$list")" "${reports[@]}" "" "Founded:" "" \
    "Servers - ${counts[0]}" "Redirects - ${counts[1]}" "Frames - ${counts[2]}" \
    "file types - ${counts[3]}" "comments - ${counts[4]}" "Lines reported - $reported" \
    "${mends[@]}" "${reasons[@]}"
}

# expect_shown_safely FILE COUNT PREFIX: FILE (standard output, or what the
# console showed, less the console's own escape sequences) holds COUNT lines
# that begin with PREFIX, and no control byte but line breaks: none that
# rings or moves the console.
expect_shown_safely() {
  local file=$1 count=$2 prefix=$3 found controls
  [[ $file == "$WORK/stdout" ]] && STATED+=(stdout)
  found=$(grep -caF -- "$prefix" "$file" || true)
  ((found == count)) || fail "$file: $found lines with [$prefix], expected $count"
  controls=$(sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\x1b\][^\x07]*\x07//g' "$file" |
    LC_ALL=C tr -d '\r\n\040-\176\200-\377' | od -An -tx1 | tr -s ' \n' ' ')
  [[ -z ${controls// /} ]] || fail "$file holds control bytes:$controls"
}

# expect_stdout_usage en|ru: standard output is the usage, in that
# language, as this system's program gives it.
expect_stdout_usage() {
  usage_lines "$1"
  expect_stdout "${USAGE[@]}"
}

# expect_stderr_refused en|ru ARGUMENT: standard error names the refused
# ARGUMENT (as the console shows it) and gives the usage, in that language.
expect_stderr_refused() {
  STATED+=(stderr)
  usage_lines "$1"
  local named="unknown argument"
  [[ $1 == en ]] || named="неизвестный аргумент"
  local line
  for line in "yarb2dunq: $named \"$2\"" "${USAGE[@]}"; do
    console_text "$line"
    printf '\r\n'
  done >"$WORK/expected_stderr"
  compare_with "standard error" "$WORK/expected_stderr" "$WORK/stderr"
}

# expect_stderr_report MESSAGE [KIND]: standard error is the error report.
expect_stderr_report() {
  STATED+=(stderr)
  local kind=${2:-EInOutError}
  # The place is eight hexadecimal digits that belong to the build.
  local place
  place=$(head -c 200 "$WORK/stderr" | sed -n '1s/.* at \([0-9A-F]\{8\}\)\.\r$/\1/p')
  [[ -n $place ]] || place=XXXXXXXX
  printf 'Exception %s in module %s at %s.\r\n%s\r\n\r\n' "$kind" "$MODULE" "$place" "$1" \
    >"$WORK/expected_stderr"
  compare_with "standard error" "$WORK/expected_stderr" "$WORK/stderr"
}

# expect_stderr_lines LINE...: standard error is these lines, each ended
# by CR LF.
expect_stderr_lines() {
  STATED+=(stderr)
  local line
  for line in "$@"; do
    console_text "$line"
    printf '\r\n'
  done >"$WORK/expected_stderr"
  compare_with "standard error" "$WORK/expected_stderr" "$WORK/stderr"
}

expect_stderr_empty() {
  STATED+=(stderr)
  [[ ! -s $WORK/stderr ]] || {
    fail "standard error is not empty:"
    cat "$WORK/stderr" >&2
  }
}

# expect_peak_memory_at_most KIB: the run measured with --peak-memory took
# no more resident memory than that (not checked under Wine, nor in a
# sanitized build, whose run-time keeps memory of its own).
expect_peak_memory_at_most() {
  [[ $TARGET == linux && -z ${YARB2DUNQ_SANITIZED-} ]] || return 0
  local peak
  peak=$(cut -d' ' -f2 "$WORK/measured")
  echo "peak resident memory: $peak KiB"
  ((peak <= $1)) || fail "peak resident memory $peak KiB, more than $1 KiB"
}

# expect_files NAME...: the working directory holds exactly these entries.
expect_files() {
  STATED+=(files)
  local expected actual
  expected=$(printf '%s\n' "$@" | sed '/^$/d' | LC_ALL=C sort)
  actual=$(cd "$CWD" && LC_ALL=C ls -A)
  [[ $expected == "$actual" ]] || fail "working directory holds [$actual], expected [$expected]"
}

# expect_file NAME TEXT: a file of the working directory holds exactly TEXT.
expect_file() {
  printf '%s' "$2" >"$WORK/expected_file"
  compare_with "$1" "$WORK/expected_file" "$CWD/$1"
}

# expect_file_as NAME SOURCE: a file holds exactly what the case's SOURCE does.
expect_file_as() { compare_with "$1" "$CASE_DIR/$2" "$CWD/$1"; }

# expect_one_file_type_converted: the run converted list.lst, whose one
# record is FT>.txt>text/plain>, and said nothing else: the end of the cases
# about where the list is named and how it is read.
expect_one_file_type_converted() {
  expect_exit 0
  expect_stdout_converted 0 0 0 1
  expect_stderr_empty
  expect_files list.lst DUNQ_servers.lst
  expect_file DUNQ_servers.lst $'File Type : .txt:text/plain:\r\n\r\n'
}

trap 'fail "case.sh stopped at line $LINENO: $BASH_COMMAND"' ERR
cd "$WORK"
# shellcheck source=/dev/null
source "$CASE_DIR/case.sh"

[[ -n $EXIT_CODE ]] || fail "the case never ran the program"
for aspect in stdout stderr exit files; do
  [[ " ${STATED[*]} " == *" $aspect "* ]] || fail "the case does not say what it expects of $aspect"
done
exit "$FAILED"
