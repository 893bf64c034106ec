#!/bin/sh
# Builds a MIME database of the one type file given, as the desktop does when the package installs it,
# and checks that the database holds the types of the design files and of the project files with their content
# rules.
set -eu
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir "$db/packages"
cp "$1" "$db/packages/"
# It notes on stdout that the folder is not one the desktop searches; only its errors matter here.
update-mime-database "$db" >/dev/null
grep -qx 'application/x-balka-design' "$db/types"
grep -aq '\[scheme\]' "$db/magic"
grep -qx 'application/x-balka-project' "$db/types"
grep -aq '\[beam 1\]' "$db/magic"
echo "application/x-balka-design and application/x-balka-project are valid"
