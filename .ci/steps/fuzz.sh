#!/usr/bin/env bash
# Fuzzes the formula typesetter for 60 seconds with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, core only), starting from the formulas of a full report.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build_dir=$PWD/build-fuzz
if [ ! -f "$build_dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -G Ninja -S . -B "$build_dir" \
    -DBALKA_WITH_QT=OFF -DBALKA_FUZZ=ON -DBALKA_SANITIZE=ON -DBALKA_BENCH=OFF -DBALKA_WERROR=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
fi
cmake --build "$build_dir" --target formula_fuzz formula_fuzz_seeds --parallel 2

seeds=$build_dir/fuzz-seeds
corpus=$build_dir/fuzz-corpus
mkdir -p "$corpus"
"$build_dir/bin/formula_fuzz_seeds" "$seeds"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# -timeout: an input that takes longer than 5 s counts as a hang; -rss_limit_mb catches runaway memory.
"$build_dir/bin/formula_fuzz" "$corpus" "$seeds" \
  -dict=output/fuzz/formula.dict -max_total_time=60 -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$build_dir/"
