#!/usr/bin/env bash
# Whole-process time of "balka-cli project" for a house of 50 beams with the sample catalogue: floor joists of
# two spans, balcony joists with an overhang, rafters with their eaves under snow, three-span inclined beams
# held at points, and beams with overhangs and further loads; every beam checked and its full report written
# with project.html. Then the same with --select --unify. Then a house of the first 36 such beams with --pdf
# (some 500 pages). Prints each run's wall time and their median, in milliseconds. Targets: a median under 2 s
# for the check with its report, under 5 s for the PDF of the 36 beams.
#   bench/cli_project_time.sh [BUILD_DIR] [RUNS]      (defaults: build, 10)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build}
runs=${2:-10}
cli="$build_dir/bin/balka-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/resource" "$work/house"
cp "$root/resources/sortament.ini" "$work/app/resource/"

# house.ini lists the 50 beams, house36.ini the first 36 of them.
project="$work/house/house.ini"
project36="$work/house/house36.ini"
printf '[project]\nobject = Жилой дом\ndesigner = Иванов И. И.\n' > "$project"
spans=(3.6 3.9 4.2 4.5 4.8 5.1 5.4)
for ((i = 0; i < 50; i++)); do
  [ $i -ne 36 ] || cp "$project" "$project36"
  span=${spans[$((i % 7))]}
  design="$work/house/b$((i + 1)).ini"
  group=""
  case $((i % 5)) in
    0) printf '[scheme]\nspans = 2\nspan_a = %s\nspan_b = %s\nstep = 0.6\n[loads]\npermanent = 150\npermanent_yf = 1.1\nlive = 200\nlive_yf = 1.2\nlive_kd = 0.35\n' \
         "$span" "$span" > "$design"
       group="Перекрытие" ;;
    1) printf '[scheme]\nspan_a = %s\noverhang_right = 1.2\nstep = 0.6\n[loads]\npermanent = 150\nlive = 200\n' "$span" > "$design"
       group="Перекрытие" ;;
    2) printf '[scheme]\ninclined = yes\nangle = 30\nspan_a = %s\noverhang_left = 0.6\n[loads]\nlive_category = S3\n' "$span" > "$design"
       group="Кровля" ;;
    3) printf '[scheme]\nspans = 3\ninclined = yes\nspan_a = 5\nspan_b = 4\nspan_c = 1\nangle = 30\n[options]\ncontinuous_restraint = no\npoint_restraint = yes\nrestraint_spacing = 1.5\n' > "$design" ;;
    4) printf '[scheme]\nspans = 2\nspan_a = %s\nspan_b = 3\noverhang_left = 0.6\noverhang_right = 0.9\n[load 1]\ntype = point\nx = 2\npermanent = 120\nlive = 80\n[load 2]\ntype = line\nfrom = 1\nto = 3\npermanent = 50\nlive = 40\n' "$span" > "$design" ;;
  esac
  printf '\n[beam %d]\ndesign = b%d.ini\nname = Б-%d\ncount = %d\n' $((i + 1)) $((i + 1)) $((i + 1)) $((1 + i % 12)) >> "$project"
  [ -z "$group" ] || printf 'group = %s\n' "$group" >> "$project"
done

time_runs() {
  local file=$1
  shift
  # One run first, so that the files are in the page cache and the report folder exists.
  "$cli" project "$file" --app-folder "$work/app" "$@" > /dev/null || [ $? -eq 1 ]
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    "$cli" project "$file" --app-folder "$work/app" "$@" > /dev/null || [ $? -eq 1 ]
    end=$(date +%s%N)
    times+=("$(((end - start) / 1000))")
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '
    { t[NR] = $1 / 1000; printf "%.0f ", t[NR] }
    END {
      median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
      printf "\nmedian of %d runs: %.0f ms\n", NR, median
    }'
}

echo "balka-cli project, 50 beams with their reports:"
time_runs "$project"
echo "balka-cli project --select --unify, 50 beams over the sample catalogue, with their reports:"
time_runs "$project" --select --unify
echo "balka-cli project --pdf, 36 beams with their reports and the PDF of them all:"
time_runs "$project36" --pdf "$work/house36.pdf"
