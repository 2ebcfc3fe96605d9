#!/usr/bin/env bash
# scripts/package refuses what it cannot package, before it installs or builds anything: each
# case gives its exit status and a message that names the folder and what to do.
# Usage: check_package_refusals.sh SOURCE_DIR
set -uo pipefail
package=$1/scripts/package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/empty" "$scratch/plain" "$scratch/unset"
echo 'VANDREL_HARDENING:BOOL=OFF' >"$scratch/plain/CMakeCache.txt"
echo 'CMAKE_BUILD_TYPE:STRING=RelWithDebInfo' >"$scratch/unset/CMakeCache.txt"

failed=0
# expect STATUS TEXT ARGUMENTS...: scripts/package ARGUMENTS exits with STATUS and says TEXT.
expect() {
  local status=$1 text=$2
  shift 2
  local output actual
  output=$("$package" "$@" 2>&1)
  actual=$?
  if [ "$actual" -ne "$status" ] || [[ "$output" != *"$text"* ]]; then
    echo "FAILED: scripts/package $*: exit status $actual (expected $status), said: $output"
    echo "        (expected it to say: $text)"
    failed=1
  fi
}
expect 2 "usage: scripts/package" --built
expect 2 "usage: scripts/package" --built "$scratch/empty" extra
expect 2 "usage: scripts/package" one two
expect 1 "$scratch/empty holds no configured build" --built "$scratch/empty"
hint="(configure it with -DVANDREL_HARDENING=ON"
expect 1 "$scratch/plain is not built with the package's hardening $hint" --built "$scratch/plain"
expect 1 "$scratch/unset is not built with the package's hardening" --built "$scratch/unset"
if ls "$scratch"/*/*.deb >/dev/null 2>&1; then
  echo "FAILED: a refused folder got a package"
  failed=1
fi
[ $failed -eq 0 ] && echo "every refusal as expected"
exit $failed
