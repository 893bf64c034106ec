#!/bin/sh
# Builds a MIME database of the one type file given, as the desktop does when the package installs it,
# and checks that the database holds the type of the design files with its content rule.
set -eu
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir "$db/packages"
cp "$1" "$db/packages/"
# It notes on stdout that the folder is not one the desktop searches; only its errors matter here.
update-mime-database "$db" >/dev/null
grep -qx 'application/x-balka-design' "$db/types"
grep -aq '\[scheme\]' "$db/magic"
echo "application/x-balka-design is valid"
