#!/usr/bin/env bash
# Runs a checker and fails when it fails or prints anything at all: the checkers used here
# (desktop-file-validate, groff, man) report hints and warnings with exit status 0.
# Usage: expect_silent.sh [--discard-stdout] COMMAND...
#   --discard-stdout: the command's standard output is its product (man's formatted page);
#   only standard error has to stay empty.
set -uo pipefail
discard_stdout=0
if [ "${1:-}" = --discard-stdout ]; then
  discard_stdout=1
  shift
fi
if [ $discard_stdout -eq 1 ]; then
  output=$("$@" 2>&1 >/dev/null)
else
  output=$("$@" 2>&1)
fi
status=$?
if [ $status -ne 0 ]; then
  printf '%s\n' "$output"
  echo "FAILED: exit status $status from: $*"
  exit 1
fi
if [ -n "$output" ]; then
  printf '%s\n' "$output"
  echo "FAILED: output from: $*"
  exit 1
fi
echo "silent and successful: $*"
