#!/bin/sh
# The plan's MIME type, built into a MIME database of its own as the package's trigger builds it
# into the system's: update-mime-database must take the file silently and map *.vandrel to the
# type, as a subclass of JSON.
# Usage: check_mime_type.sh UPDATE_MIME_DATABASE PACKAGING_DIR
set -eu
update=$1
packaging=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
database=$data/mime
mkdir -p "$database/packages"
cp "$packaging/org.vandrel.Vandrel.mime.xml" "$database/packages/org.vandrel.Vandrel.xml"
# Within the data folders searched, or it notes that applications may not find the database.
messages=$(XDG_DATA_HOME="$data" "$update" "$database" 2>&1)
if [ -n "$messages" ]; then
  echo "FAILED: update-mime-database said: $messages"
  exit 1
fi
if ! grep -qx '50:application/x-vandrel-plan:\*\.vandrel' "$database/globs2"; then
  echo "FAILED: no glob *.vandrel for application/x-vandrel-plan in globs2:"
  cat "$database/globs2"
  exit 1
fi
if ! grep -qx 'application/x-vandrel-plan application/json' "$database/subclasses"; then
  echo "FAILED: application/x-vandrel-plan is no subclass of application/json"
  exit 1
fi
echo "*.vandrel is application/x-vandrel-plan"
