#!/usr/bin/env bash
# Runs a Windows program under Wine in the given Wine prefix, making the prefix on first use.
# Nothing may open a window or wait for input: no display, standard input from /dev/null,
# Wine's own messages off, and no offer to install Mono or Gecko.
# Usage: run_under_wine.sh WINE PREFIX [PROGRAM [ARGUMENTS...]] (without PROGRAM: only make the
# prefix).
set -euo pipefail
wine=$1
prefix=$2
shift 2
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
ready=$prefix/.vandrel-ready
if [ ! -e "$ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  # Tests that start together make the prefix once: the first takes the lock, the rest wait.
  (
    flock 9
    if [ ! -e "$ready" ]; then
      if ! timeout 300 "$wine" wineboot --init </dev/null >"$prefix.log" 2>&1 9>&-; then
        echo "run_under_wine.sh: wineboot failed or took more than 300 s (see $prefix.log)" >&2
        exit 1
      fi
      touch "$ready"
    fi
  ) 9>"$prefix.lock"
fi
[ $# -eq 0 ] && exit 0
# One Wine session for a whole test run. Its server stays 30 s after its last program, so that a
# server that is shutting down never meets a test that is starting; and Wine's own processes
# (services, the hidden desktop), which live as long as the server, are started here with none
# of this test's open files, or ctest would wait for them to end the test.
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
(
  for fd in /proc/self/fd/*; do
    fd=${fd##*/}
    if [ "$fd" -gt 2 ] && [ "$fd" -ne 9 ]; then
      eval "exec $fd>&-"
    fi
  done
  flock 9
  # Status 0: a new server; 2: one is running already. (9>&-: the lock is not theirs to keep.)
  if "$server" -p30 9>&-; then
    timeout 300 "$wine" cmd.exe /c exit 0 9>&-
  fi
) 9>"$prefix.session" </dev/null >/dev/null 2>&1 || true
# On a busy machine Wine now and then fails to start a program at all: it ends at once, with a
# failure and no output. Only that is tried again, up to three times; a program that ran (that
# wrote anything) has its output and its exit status passed on as they are.
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
attempts=3
for attempt in $(seq 1 $attempts); do
  status=0
  "$wine" "$@" </dev/null >"$out" 2>"$err" || status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ] || [ "$attempt" -eq $attempts ]; then
    break
  fi
  echo "run_under_wine.sh: Wine did not start $1 (exit status $status, no output);" \
    "attempt $((attempt + 1)) of $attempts" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
