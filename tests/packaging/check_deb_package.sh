#!/usr/bin/env bash
# Makes the Debian package of a hardened build with "scripts/package --built", has lintian check
# it, installs it with apt-get as a user would, runs the installed vandrel-report, checks that the
# desktop entry and the icons are where the desktop looks for them, then purges the package and
# checks that everything it brought is gone again. Installing needs root: CI runs as root;
# elsewhere the test is skipped.
# Usage: check_deb_package.sh SOURCE_DIR BUILD_DIR VERSION
set -euo pipefail
source=$1
build=$2
version=$3
here=$(cd "$(dirname "$0")" && pwd)
readonly skipped=77  # the test's SKIP_RETURN_CODE

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing the package needs root (CI runs as root)"
  exit $skipped
fi

failed=0
fail() { echo "FAILED: $*"; failed=1; }
export DEBIAN_FRONTEND=noninteractive
# Waits for another apt or dpkg run to let go of the package database instead of failing.
apt_get() { apt-get -o DPkg::Lock::Timeout=600 "$@" </dev/null; }
installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^.i/ {print $2}' | sort
}

# Two runs of this test on one machine would install and purge the same package: one at a time.
exec 9>/run/lock/vandrel-package-test.lock
flock -w 3600 9

if dpkg-query -W -f='${db:Status-Abbrev}' vandrel 2>/dev/null | grep -q '^.i'; then
  echo "SKIPPED: the package vandrel is installed on this machine, and this test would remove it"
  exit $skipped
fi

"$source/scripts/package" --built "$build"

arch=$(dpkg --print-architecture)
deb=$build/vandrel_${version}_${arch}.deb
[ -f "$deb" ] || { echo "FAILED: scripts/package made no $deb"; ls "$build"/*.deb; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = vandrel ] || fail "the package is not named vandrel"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# dpkg-shlibdeps worked the dependencies out from the binaries: the C library and Qt Widgets.
for library in libc6 libstdc++6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* ]] || fail "Depends names no $library"
done
# Debian's own checks of a package: any error or warning fails. Info and pedantic tags are
# printed for a reader but do not fail the test: they are advice, and lintian adds new ones from
# release to release.
lintian --pedantic --display-info --fail-on error,warning "$deb" ||
  fail "lintian reports an error or a warning on $deb (the tags above)"
diff -u <(grep -v '^#' "$here/installed-files.txt") \
  <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's/^\.//' | LC_ALL=C sort) ||
  fail "the package's files differ from installed-files.txt (- expected, + in the package)"

before=$(installed_packages)
purge() {
  local added
  added=$(comm -13 <(printf '%s\n' "$before") <(installed_packages) | grep -vx vandrel || true)
  apt_get purge -y -qq vandrel >/dev/null
  # What the package pulled in, and only what nobody asked for by name.
  local pulled=()
  for package in $added; do
    apt-mark showauto "$package" | grep -qx "$package" && pulled+=("$package")
  done
  if [ ${#pulled[@]} -gt 0 ]; then
    echo "Purging what the package pulled in: ${pulled[*]}"
    apt_get purge -y -qq "${pulled[@]}" >/dev/null
  fi
}
trap 'purge' EXIT

# As the README says: apt-get install with the path of the .deb.
(cd "$build" && apt_get install -y -qq ./vandrel_*.deb >/dev/null)

[ "$(command -v vandrel-report)" = /usr/bin/vandrel-report ] || fail "vandrel-report is not /usr/bin/vandrel-report"
[ "$(command -v vandrel)" = /usr/bin/vandrel ] || fail "vandrel is not /usr/bin/vandrel"
[ "$(/usr/bin/vandrel-report --version)" = "vandrel-report $version" ] ||
  fail "the installed vandrel-report --version does not say $version"

report=$(/usr/bin/vandrel-report --count 1000 --size 100 --key 10)
for line in \
  " 1536   * 148992   0   # 156672   6   # 156672   5   # 156672   4   # 156672   3" \
  "Answer       100   0        107   7        107   7        107   7        107   7 "; do
  grep -qxF -- "$line" <<<"$report" || fail "the installed report has no line \"$line\""
done
bytes=$(/usr/bin/vandrel-report --count 1000 --size 100 --key 10 --crlf | wc -c)
[ "$bytes" -eq 825 ] || fail "the installed report with --crlf is $bytes bytes, not 825"

if ldd /usr/bin/vandrel /usr/bin/vandrel-report | grep 'not found'; then
  fail "an installed program misses a shared library"
fi
[ "$(man -w vandrel-report)" = /usr/share/man/man1/vandrel-report.1.gz ] ||
  fail "man does not find the page of vandrel-report"

diff -u <(grep -v '^#' "$here/installed-files.txt") <(dpkg-query -L vandrel | while read -r path; do
  [ -f "$path" ] && echo "$path"; done | LC_ALL=C sort) ||
  fail "dpkg -L vandrel differs from installed-files.txt"
for path in /usr/share/applications/org.vandrel.Vandrel.desktop \
  /usr/share/icons/hicolor/32x32/apps/org.vandrel.Vandrel.png \
  /usr/share/icons/hicolor/scalable/apps/org.vandrel.Vandrel.svg \
  /usr/share/metainfo/org.vandrel.Vandrel.metainfo.xml; do
  [ -s "$path" ] || fail "$path is not installed"
done
"$here/expect_silent.sh" desktop-file-validate /usr/share/applications/org.vandrel.Vandrel.desktop ||
  fail "the installed desktop entry does not validate"

trap - EXIT
purge
if dpkg-query -W -f='${db:Status-Abbrev}' vandrel 2>/dev/null | grep -q '^.i'; then
  fail "vandrel is still installed after the purge"
fi
while read -r path; do
  [ ! -e "$path" ] || fail "$path is still there after the purge"
done < <(grep -v '^#' "$here/installed-files.txt")
left=$(comm -13 <(printf '%s\n' "$before") <(installed_packages))
[ -z "$left" ] || fail "packages installed by this test are left: $left"

[ $failed -eq 0 ] && echo "the package built, installed, ran and was removed again"
exit $failed
