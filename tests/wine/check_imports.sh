#!/bin/sh
# check_imports.sh OBJDUMP PROGRAM FORMAT SUBSYSTEM OLDEST IMPORTS
# PROGRAM is a Windows console program of the objdump FORMAT (pei-i386 or
# pei-x86-64) and subsystem version SUBSYSTEM (5.01 for Windows XP), and
# every function it imports is named in the list IMPORTS (imports.txt) with
# a Windows no newer than OLDEST (XP or 2003). Prints the DLLs it needs.
set -eu
objdump=$1 program=$2 format=$3 subsystem=$4 oldest=$5 imports=$6
headers=$("$objdump" -p "$program")
fail() {
  echo "FAIL: $program: $*" >&2
  exit 1
}
echo "$headers" | grep -q "file format $format\$" || fail "is not $format"
echo "$headers" | grep -q 'Subsystem.*(Windows CUI)' || fail "is not a console program"
major=${subsystem%.*} minor=${subsystem#*.}
minor=${minor#0}
echo "$headers" | grep -q "^MajorSubsystemVersion[[:space:]]*$major\$" &&
  echo "$headers" | grep -q "^MinorSubsystemVersion[[:space:]]*$minor\$" ||
  fail "its subsystem version is not $subsystem"

# "DLL function" for each import; an import by ordinal has no name, and is
# listed as such, so that it fails below.
imported=$(echo "$headers" | awk '
  /^\tDLL Name: / { dll = toupper($3); next }
  /^$/ { dll = "" }
  dll != "" && /^\t[0-9a-f]+\t/ {
    if (NF == 3) print dll, $3; else print dll, "(ordinal " $2 ")"
  }')
[ -n "$imported" ] || fail "objdump shows no imports"

# The list, and the order of the Windows versions it names.
echo "$imported" | awk -v oldest="$oldest" -v program="$program" '
  BEGIN {
    split("2000 XP 2003 Vista 7 8 8.1 10 11", order, " ")
    for (i in order) rank[order[i]] = i
    if (!(oldest in rank)) { print "unknown Windows version " oldest > "/dev/stderr"; exit 2 }
  }
  FILENAME != "-" {
    if ($0 ~ /^#/ || NF == 0) next
    if (NF != 3 || !($3 in rank)) {
      printf "%s:%d: not \"DLL function version\": %s\n", FILENAME, FNR, $0 > "/dev/stderr"
      failed = 1
      next
    }
    listed[toupper($1) " " $2] = $3
    next
  }
  {
    if (!($0 in listed)) {
      printf "FAIL: %s imports %s, which imports.txt does not name\n", program, $0 > "/dev/stderr"
      failed = 1
    } else if (rank[listed[$0]] > rank[oldest]) {
      printf "FAIL: %s imports %s, which needs Windows %s (newer than %s)\n",
             program, $0, listed[$0], oldest > "/dev/stderr"
      failed = 1
    }
    count++
  }
  END {
    if (failed) exit 1
    printf "%s: %d imports, none newer than Windows %s\n", program, count, oldest
  }' "$imports" -
echo "$program: $format console program, subsystem $subsystem; DLLs:" \
  $(echo "$imported" | cut -d' ' -f1 | sort -u)
