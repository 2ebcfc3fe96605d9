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
      if ! timeout 300 "$wine" wineboot --init </dev/null >"$prefix.log" 2>&1; then
        echo "run_under_wine.sh: wineboot failed or took more than 300 s (see $prefix.log)" >&2
        exit 1
      fi
      touch "$ready"
    fi
  ) 9>"$prefix.lock"
fi
[ $# -eq 0 ] && exit 0
exec "$wine" "$@" </dev/null
