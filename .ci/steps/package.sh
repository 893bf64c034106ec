#!/usr/bin/env bash
# Builds the Debian package, installs it, runs the installed balka-cli as a user who cannot write to
# /usr (its documents must land in that user's data folder), looks at the manual pages and the desktop
# entry, then removes the package and checks that nothing of it is left in /usr. Also runs a program
# folder that its user cannot write to: the reports go to the user's data folder instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# man-db for man -w and man -l; setpriv (util-linux) runs the programs as another user; shared-mime-info
# builds the MIME database that the package's type of design files goes into.
packages=(man-db util-linux desktop-file-utils shared-mime-info)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

fail() {
  echo "package step: $*" >&2
  exit 1
}

build_dir=$PWD/build
BUILD_DIR=$build_dir scripts/dev.sh package
debs=("$build_dir"/package/balka_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  fail "expected one balka_*.deb in $build_dir/package, found: ${debs[*]}"
fi
deb=${debs[0]}
dpkg-deb -I "$deb"

if dpkg-query -W -f='${Status}' balka 2>/dev/null | grep -q 'install ok installed'; then
  echo "Removing a balka package left installed earlier"
  $sudo apt-get remove -y -q balka
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "$deb"
installed_files=$(dpkg-query -L balka)

# Everything below runs as nobody, with a fresh home and no other environment.
home=$(mktemp -d)
program_folder=$(mktemp -d)
# A step that fails on the way does not leave the package installed.
clean_up() {
  $sudo rm -rf "$home" "$program_folder"
  if dpkg-query -W -f='${Status}' balka 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get remove -y -q balka >/dev/null
  fi
}
trap clean_up EXIT
$sudo chown 65534:65534 "$home"
as_user() {
  $sudo setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i -C "$home" HOME="$home" PATH=/usr/bin:/bin LC_ALL=C "$@"
}
user_data=$home/.local/share/balka
as_user sh -c 'printf "[scheme]\nspans = 2\n" > design.ini'

echo "== installed balka-cli as a user who cannot write to /usr"
status=0
as_user /usr/bin/balka-cli check design.ini || status=$?
[ "$status" -le 1 ] || fail "balka-cli check exited with $status"
for file in report.html window_report.html scheme.jpg f1.bmp; do
  [ -s "$user_data/report/$file" ] || fail "check did not write $user_data/report/$file"
done
as_user /usr/bin/balka-cli select design.ini >/dev/null || fail "balka-cli select failed"
[ -s "$user_data/report/all_sections_report.html" ] || fail "select did not write all_sections_report.html"
table=$(as_user /usr/bin/balka-cli catalog) || fail "balka-cli catalog failed"
[ "$table" = "$user_data/sortament.html" ] || fail "catalog wrote $table, not $user_data/sortament.html"
[ -s "$table" ] || fail "catalog did not write $table"
status=0
as_user /usr/bin/balka-cli check design.ini --out "$home/out" >/dev/null || status=$?
[ "$status" -le 1 ] || fail "balka-cli check --out exited with $status"
[ -s "$home/out/report.html" ] || fail "check --out did not write $home/out/report.html"
as_user sh -c 'printf "[beam 1]\ndesign = design.ini\nname = Б-1\ncount = 4\n" > project.ini'
status=0
as_user /usr/bin/balka-cli project project.ini --out "$home/project" >/dev/null || status=$?
[ "$status" -le 1 ] || fail "balka-cli project exited with $status"
for file in project.html beam-1/report.html; do
  [ -s "$home/project/$file" ] || fail "project did not write $home/project/$file"
done
echo "$(find "$user_data/report" -type f | wc -l) files in $user_data/report"

echo "== manual pages, desktop entry and web page"
# The pages are Russian, as the programs are: they render in a UTF-8 locale, without a warning, and say
# what they describe in Russian.
for program in balka balka-cli; do
  page=$(man -w "$program") || fail "man -w $program found no page"
  echo "$page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $program renders with warnings: $warnings"
  LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q "^ИМЯ" ||
    fail "the manual page of $program has no section ИМЯ"
done
desktop-file-validate /usr/share/applications/balka.desktop || fail "the desktop entry is not valid"
# The web page, for the engineers on other systems: one file holding the program.
page=/usr/share/balka/web/balka.html
[ -s "$page" ] || fail "the package has no $page"
grep -q '<script>' "$page" || fail "$page is not the web page"
grep -qx 'MimeType=application/x-balka-design;application/x-balka-project;' /usr/share/applications/balka.desktop ||
  fail "the desktop entry does not open design and project files"
[ -s /usr/share/mime/packages/balka.xml ] || fail "the type of the design files is not installed"
# shared-mime-info's trigger has built the desktop's database with it.
grep -qx 'application/x-balka-design' /usr/share/mime/types || fail "the MIME database does not know design files"
grep -q '<comment>Расчет балки</comment>' /usr/share/mime/packages/balka.xml ||
  fail "the type of the design files has no Russian comment"
grep -qx 'application/x-balka-project' /usr/share/mime/types || fail "the MIME database does not know project files"
for size in 48x48 128x128; do
  [ -s "/usr/share/icons/hicolor/$size/apps/balka.png" ] || fail "no $size icon"
done

echo "== a program folder its user cannot write to"
cp "$build_dir/bin/balka-cli" "$program_folder/"
mkdir -p "$program_folder/resource" "$program_folder/report"
cp "$build_dir/bin/resource/sortament.ini" "$program_folder/resource/"
chmod -R go-w "$program_folder" && chmod 755 "$program_folder"
rm -rf "$user_data/report"
status=0
note=$(as_user "$program_folder/balka-cli" check design.ini 2>&1 >/dev/null) || status=$?
[ "$status" -le 1 ] || fail "balka-cli of $program_folder exited with $status: $note"
echo "$note"
[[ "$note" == *"отчеты записаны в папку «$user_data/report»"* ]] || fail "balka-cli did not say where the reports went"
[ -s "$user_data/report/report.html" ] || fail "the reports did not go to $user_data/report"
[ -z "$(ls -A "$program_folder/report")" ] || fail "something was written into $program_folder/report"

echo "== removing the package"
$sudo apt-get remove -y -q balka
if dpkg-query -W -f='${Status}' balka 2>/dev/null | grep -q 'install ok installed'; then
  fail "balka is still installed"
fi
while IFS= read -r path; do
  if [ -f "$path" ]; then
    fail "$path is left after the removal"
  fi
done <<<"$installed_files"
left=$(find /usr -path '*balka*' 2>/dev/null)
[ -z "$left" ] || fail "left in /usr after the removal: $left"
echo "package step passed"
