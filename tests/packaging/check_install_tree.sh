#!/usr/bin/env bash
# Installs the build into a scratch folder and checks what lands there: exactly the files of
# installed-files.txt, a desktop entry and metainfo that validate where they are installed, a
# 32 x 32 PNG icon, and manual pages that decompress to their sources.
# Usage: check_install_tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null

diff -u <(grep -v '^#' "$here/installed-files.txt") <(cd "$root" && find . -type f -o -type l | sed 's/^\.//' | LC_ALL=C sort) ||
  fail "the installed files differ from installed-files.txt (- expected, + installed)"

for program in vandrel vandrel-report; do
  [ -x "$root/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done

"$here/expect_silent.sh" desktop-file-validate "$root/usr/share/applications/org.vandrel.Vandrel.desktop" ||
  fail "the installed desktop entry does not validate"
# validate-tree checks the metainfo together with the desktop entry and icons it points to.
appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli validate-tree"

icon=$root/usr/share/icons/hicolor/32x32/apps/org.vandrel.Vandrel.png
# A PNG's IHDR holds the width and height as 32-bit big-endian numbers at bytes 16 to 23.
size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
[ "$size" = "0000002000000020" ] || fail "the 32x32 icon is not 32 x 32 pixels (IHDR $size)"

for page in vandrel vandrel-report; do
  gzip -dc "$root/usr/share/man/man1/$page.1.gz" | cmp - "$source/packaging/$page.1" ||
    fail "$page.1.gz is not the manual page $page.1"
done

[ $failed -eq 0 ] && echo "the install tree holds the expected files, and they validate"
exit $failed
