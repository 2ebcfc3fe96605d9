#!/usr/bin/env bash
# Runs a test program, and every program it starts, under Valgrind's memcheck; fails when memcheck
# reports an error in any of them (a read of uninitialised memory, an invalid read or write, a
# bad free), with memcheck's report. Leaks are left to LeakSanitizer in the asan build.
# Usage: memcheck.sh VALGRIND LOG_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
valgrind=$1
logs=$2
shift 2
rm -rf "$logs"
mkdir -p "$logs"
readonly memcheck_failed=99
status=0
# One log a process, so that memcheck's reports never mix with the output the tests compare.
"$valgrind" --tool=memcheck --trace-children=yes --leak-check=no --track-origins=yes \
  --error-exitcode=$memcheck_failed --log-file="$logs/memcheck.%p.log" -- "$@" || status=$?
reports=$(grep -l -E 'ERROR SUMMARY: [1-9]' "$logs"/memcheck.*.log || true)
if [ -n "$reports" ]; then
  for report in $reports; do
    cat "$report"
  done
  echo "memcheck.sh: memcheck reports errors (above; the logs are in $logs)" >&2
  exit 1
fi
exit "$status"
