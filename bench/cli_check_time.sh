#!/usr/bin/env bash
# Whole-process time of "balka-cli check" for the three-span inclined design (5 + 4 + 1 m, 30°, point
# restraint every 1.5 m) with the sample catalogue: every picture and both documents written. Prints each
# run's wall time and their median, in milliseconds. Target: a median under 30 ms.
#   bench/cli_check_time.sh [BUILD_DIR] [RUNS]      (defaults: build, 20)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-$root/build}
runs=${2:-20}
cli="$build_dir/bin/balka-cli"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/resource"
cp "$root/resources/sortament.ini" "$work/app/resource/"
cat > "$work/design.ini" <<'DESIGN'
[scheme]
spans = 3
inclined = yes
span_a = 5
span_b = 4
span_c = 1
angle = 30
[options]
continuous_restraint = no
point_restraint = yes
restraint_spacing = 1.5
DESIGN

# One run first, so that the files are in the page cache and the report folder exists, as for a user's
# second check.
"$cli" check "$work/design.ini" --app-folder "$work/app" > /dev/null || [ $? -eq 1 ]
times=()
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  "$cli" check "$work/design.ini" --app-folder "$work/app" > /dev/null || [ $? -eq 1 ]
  end=$(date +%s%N)
  times+=("$(((end - start) / 1000))")
done
printf '%s\n' "${times[@]}" | sort -n | awk '
  { t[NR] = $1 / 1000; printf "%.1f ", t[NR] }
  END {
    median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
    printf "\nmedian of %d runs: %.1f ms\n", NR, median
  }'
