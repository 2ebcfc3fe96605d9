#!/usr/bin/env bash
# scripts/install-deps against stand-ins for apt-get, dpkg-query, sudo and sleep on PATH: it
# installs the missing packages with a wait for dpkg's lock, tries update again while the
# package lists are locked, up to five minutes of five-second pauses, and stops at once on
# another failure. Each case gives its exit status, its message and the calls made.
# Usage: check_install_deps.sh SOURCE_DIR
set -uo pipefail
script=$1/scripts/install-deps
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fakes=$scratch/bin
mkdir -p "$fakes"
# No package is installed.
printf '#!/bin/sh\nexit 1\n' >"$fakes/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$fakes/sudo"
# shellcheck disable=SC2016  # expanded by the stand-in, not here
printf '#!/bin/sh\necho "sleep $*" >>"$CALLS"\n' >"$fakes/sleep"
# update fails LOCKED_UPDATES times on the lists' lock, or once with another error when
# UPDATE_FAILS is set; every call is written to CALLS.
cat >"$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "apt-get $*" >>"$CALLS"
case " $* " in
  *" update "*)
    if [ -n "${UPDATE_FAILS:-}" ]; then
      echo "E: The repository 'http://deb.example stable Release' does not have a Release file."
      exit 100
    fi
    done=$(grep -c ' update' "$CALLS")
    if [ "$done" -le "$LOCKED_UPDATES" ]; then
      echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 7 (apt-get)"
      echo "E: Unable to lock directory /var/lib/apt/lists/"
      exit 100
    fi
    ;;
esac
exit 0
FAKE
chmod +x "$fakes"/*

failed=0
# expect NAME STATUS TEXT UPDATES SLEEPS INSTALLS LOCKED UPDATE_FAILS ARGUMENTS...: exits with
# STATUS, says TEXT, calls update UPDATES times, sleep SLEEPS times (5 s each) and install
# INSTALLS times, with dpkg's lock timeout of 300 s.
expect() {
  local name=$1 status=$2 text=$3 updates=$4 sleeps=$5 installs=$6 locked=$7 fails=$8
  shift 8
  local calls=$scratch/calls-$name output actual
  : >"$calls"
  output=$(CALLS=$calls LOCKED_UPDATES=$locked UPDATE_FAILS=$fails PATH="$fakes:$PATH" \
    "$script" "$@" 2>&1)
  actual=$?
  local got_updates got_sleeps got_installs got_timed other_sleeps
  got_updates=$(grep -c '^apt-get update -qq$' "$calls")
  got_sleeps=$(grep -c '^sleep 5$' "$calls")
  other_sleeps=$(grep '^sleep' "$calls" | grep -vc '^sleep 5$')
  got_installs=$(grep -c '^apt-get .*install' "$calls")
  got_timed=$(grep -c '^apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends cmake ninja-build g++ ' "$calls")
  if [ "$actual" -ne "$status" ] || [[ "$output" != *"$text"* ]] ||
    [ "$got_updates" -ne "$updates" ] || [ "$got_sleeps" -ne "$sleeps" ] ||
    [ "$other_sleeps" -ne 0 ] || [ "$got_installs" -ne "$installs" ] ||
    [ "$got_timed" -ne "$installs" ]; then
    echo "FAILED: $name: exit status $actual (expected $status), said: $output"
    echo "        (expected it to say: $text)"
    echo "        updates $got_updates (expected $updates), sleeps $got_sleeps (expected $sleeps)," \
      "installs $got_installs (expected $installs, with the lock timeout: $got_timed)"
    failed=1
  fi
}
expect usage 2 "usage: scripts/install-deps run|package|test" 0 0 0 0 ""
expect unknown-list 2 "no package list $1/scripts/packages-tests.txt (the lists are run, package and test)" \
  0 0 0 0 "" tests
expect free 0 "Installing missing Debian packages: cmake ninja-build g++" 1 0 1 0 "" run
expect locked-three-times 0 "Waiting for another install to release the package lists (up to 300 seconds)" \
  4 3 1 3 "" run
expect locked-throughout 1 "the package lists stayed locked for 300 seconds" 61 60 0 1000 "" run
expect other-failure 1 "does not have a Release file" 1 0 0 0 1 run
exit $failed
