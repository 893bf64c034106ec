#!/usr/bin/env bash
# Cross-compiles the core (no Qt) and its tests for 64-bit Windows with MinGW-w64 and runs the tests
# under Wine: the proof that the core stays portable. GoogleTest is built from Debian's sources with the
# same toolchain.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

packages=(cmake ninja-build g++-mingw-w64-x86-64 googletest wine64 libfmt-dev libfast-float-dev
  nlohmann-json3-dev libstb-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build_dir=$PWD/build-mingw
toolchain=$PWD/cmake/mingw-w64.cmake
gtest_build=$build_dir/googletest-build
gtest_prefix=$build_dir/googletest

# Wine keeps its Windows folder inside the build folder and starts without a display: the core tests are
# console programs. Without winex11.drv Wine needs no X server; mscoree and mshtml off keep the first
# start from offering to install .NET and a browser engine.
export WINEPREFIX=$build_dir/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winex11.drv=;winemenubuilder.exe=d"
export WINEARCH=win64
unset DISPLAY WAYLAND_DISPLAY

gtest_args=(-G Ninja -S /usr/src/googletest -B "$gtest_build" --toolchain "$toolchain"
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=ON)
args=(-G Ninja -S . -B "$build_dir" --toolchain "$toolchain" -DGTest_DIR="$gtest_prefix/lib/cmake/GTest"
  -DBALKA_WITH_QT=OFF -DBALKA_BENCH=OFF -DBALKA_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo)

# GoogleTest is built and installed once; the project is configured when its folder is new or the
# arguments changed, afterwards ninja re-runs cmake when a CMakeLists or the toolchain file changes.
if [ ! -f "$gtest_prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake "${gtest_args[@]}"
  cmake --build "$gtest_build" --parallel 2
  cmake --install "$gtest_build"
fi
stamp=$build_dir/.mingw-configure-args
if [ ! -f "$build_dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
  cmake "${args[@]}"
  printf '%s' "${args[*]}" > "$stamp"
fi

# One Wine server for the whole run, started with its output away from ours. Otherwise the first test
# program starts it, and ctest waits for that test until the server ends, since the server holds the
# test's output open: one of the two test slots would stay busy to the end.
wine=$(sed -n 's/^BALKA_WINE:FILEPATH=//p' "$build_dir/CMakeCache.txt")
[ -x "$wine" ] || { echo "no Wine loader found (BALKA_WINE in $build_dir/CMakeCache.txt)" >&2; exit 1; }
wineserver=$(dirname "$wine")/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver) || { echo "no wineserver beside $wine" >&2; exit 1; }
mkdir -p "$WINEPREFIX"
"$wineserver" --persistent </dev/null >/dev/null 2>&1
trap '"$wineserver" --kill; "$wineserver" --wait' EXIT
# Fills the Windows folder on the first run (some seconds), afterwards only starts Wine's services.
"$wine" wineboot </dev/null >"$build_dir/wineboot.log" 2>&1 || { cat "$build_dir/wineboot.log" >&2; exit 1; }

cmake --build "$build_dir" --parallel 2
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j 2
