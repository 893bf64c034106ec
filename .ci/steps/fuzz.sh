#!/usr/bin/env bash
# Runs three fuzzers for 60 seconds each with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, core only): the formula typesetter, starting from the formulas of a
# full report; the catalogue reader, from the sample catalogue and report/fuzz/catalog-seeds; the
# design-file reader with the validation and analysis behind it, from input/fuzz/designfile-seeds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build_dir=$PWD/build-fuzz
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -G Ninja -S . -B "$build_dir" \
    -DBALKA_WITH_QT=OFF -DBALKA_FUZZ=ON -DBALKA_SANITIZE=ON -DBALKA_BENCH=OFF -DBALKA_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
fi
cmake --build "$build_dir" --target formula_fuzz formula_fuzz_seeds catalog_fuzz design_file_fuzz --parallel 2

formula_seeds=$build_dir/formula-seeds
"$build_dir/bin/formula_fuzz_seeds" "$formula_seeds"
catalog_seeds=$build_dir/catalog-seeds
mkdir -p "$catalog_seeds"
cp report/fuzz/catalog-seeds/* resources/sortament.ini "$catalog_seeds/"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# fuzz NAME SEEDS DICTIONARY MAX_LEN: runs bin/NAME_fuzz, growing its corpus in build-fuzz/NAME-corpus;
# a failing input is kept as build-fuzz/NAME-crash-… (or -timeout-, -oom-, -leak-).
# -timeout: an input that takes longer than 5 s counts as a hang; -rss_limit_mb catches runaway memory.
fuzz() {
  local name=$1 seeds=$2 dictionary=$3 max_len=$4
  local corpus=$build_dir/$name-corpus
  mkdir -p "$corpus"
  echo "-- $name"
  "$build_dir/bin/${name}_fuzz" "$corpus" "$seeds" \
    -dict="$dictionary" -max_total_time=60 -timeout=5 -rss_limit_mb=2048 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$build_dir/$name-"
}

fuzz formula "$formula_seeds" output/fuzz/formula.dict 4096
# The sample catalogue is 2 KB; larger inputs let huge counts meet many lines.
fuzz catalog "$catalog_seeds" report/fuzz/catalog.dict 16384
fuzz design_file input/fuzz/designfile-seeds input/fuzz/designfile.dict 4096
