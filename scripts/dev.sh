#!/usr/bin/env bash
# Builds and runs the program or its tests on Debian 12, installing missing system packages first.
#   scripts/dev.sh run     build and start the program
#   scripts/dev.sh test    build and run every test
#   scripts/dev.sh build   build only
#   scripts/dev.sh bench   build and run the benchmarks
#   scripts/dev.sh package build the Debian package balka_<version>_<arch>.deb in <build>/package/
#   scripts/dev.sh web     build the web page <build>/web/balka.html (the core with emscripten, in build-web/)
# BUILD_DIR (default: build) and CMAKE_ARGS change where and how it builds, WEB_BUILD_DIR where the web page's
# core is built; CI=true turns warnings into errors. "test" builds the web page too when the build has the
# window (its browser tests compare the page with balka-cli), and builds it once: later runs rebuild only what
# changed.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${BUILD_DIR:-$root/build}

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libjpeg62-turbo-dev nlohmann-json3-dev
  libfmt-dev libfast-float-dev libstb-dev
  fonts-liberation xvfb xauth imagemagick poppler-utils
  clang libclang-rt-14-dev clang-format
  desktop-file-utils shared-mime-info
)
# Only for the Debian package: dpkg-shlibdeps computes its dependencies, file finds the programs in it.
package_packages=(dpkg-dev file)
# Only for the web page: Debian's emscripten, whose tools need node-acorn; its browser tests drive Debian's
# chromium through chromedriver with the system's python3-selenium.
web_packages=(emscripten node-acorn)
browser_packages=(chromium chromium-driver python3-selenium)
web_build_dir=${WEB_BUILD_DIR:-$root/build-web}

install_missing_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

configure() {
  local args=(-G Ninja -S "$root" -B "$build_dir")
  if [ "${CI:-}" = "true" ]; then args+=(-DBALKA_WERROR=ON); else args+=(-DBALKA_WERROR=OFF); fi
  # shellcheck disable=SC2206
  args+=(${CMAKE_ARGS:-})
  # Configure when the build folder is new or the arguments differ from those it was configured with;
  # otherwise only rebuild what changed (ninja re-runs cmake when a CMakeLists changes).
  local stamp="$build_dir/.dev-configure-args"
  if [ ! -f "$build_dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
    cmake "${args[@]}"
    printf '%s' "${args[*]}" > "$stamp"
  fi
}

build() {
  install_missing_packages "${packages[@]}"
  configure
  cmake --build "$build_dir" --parallel "$(nproc)"
}

# Whether the build has the window and balka-cli, which the browser tests of the web page need.
build_has_qt() {
  grep -q '^BALKA_WITH_QT:BOOL=ON' "$build_dir/CMakeCache.txt"
}

build_web() {
  install_missing_packages "${web_packages[@]}"
  # emscripten's tools run under node and find its Debian modules there.
  export NODE_PATH=/usr/share/nodejs
  local args=(-G Ninja -S "$root" -B "$web_build_dir" -DBALKA_WITH_QT=OFF -DBALKA_BENCH=OFF
    -DCMAKE_BUILD_TYPE=Release "-DBALKA_WEB_PAGE=$build_dir/web/balka.html")
  if [ "${CI:-}" = "true" ]; then args+=(-DBALKA_WERROR=ON); else args+=(-DBALKA_WERROR=OFF); fi
  local stamp="$web_build_dir/.dev-configure-args"
  if [ ! -f "$web_build_dir/build.ninja" ] || [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
    emcmake cmake "${args[@]}"
    printf '%s' "${args[*]}" > "$stamp"
  fi
  cmake --build "$web_build_dir" --target balka_page --parallel "$(nproc)"
}

run_program() {
  local exe="$build_dir/bin/balka"
  if [ ! -x "$exe" ]; then
    exe="$build_dir/bin/balka-cli"
    [ -x "$exe" ] || { echo "nothing to start yet"; return 1; }
    "$exe" --help
    return
  fi
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found; starting under xvfb-run."
    xvfb-run -a "$exe"
  else
    "$exe"
  fi
}

make_package() {
  rm -f "$build_dir"/package/*.deb  # only this build's package stays
  (cd "$build_dir" && cpack --config CPackConfig.cmake)
  ls "$build_dir"/package/*.deb
}

run_tests() {
  if build_has_qt; then
    build_web
    export BALKA_REQUIRE_WEB_PAGE=1
  fi
  ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j "$(nproc)"
}

run_benchmarks() {
  for b in "$build_dir"/bin/*_bench; do [ -x "$b" ] && "$b"; done
  if build_has_qt; then
    build_web
    /usr/bin/python3 "$root/bench/web_page_bench.py" --page "$build_dir/web/balka.html" \
      --designs "$root/tests/web/designs"
  fi
}

case "${1:-}" in
  run)   build; run_program ;;
  # The browser and the system's python3 are there before the build is configured, which finds them.
  test)  packages+=("${browser_packages[@]}"); build; run_tests ;;
  build) build ;;
  bench) packages+=("${browser_packages[@]}"); build; run_benchmarks ;;
  web)   build_web; ls -l "$build_dir/web/balka.html" ;;
  package) packages+=("${package_packages[@]}"); build; build_web; make_package ;;
  *) echo "usage: $0 run|test|build|bench|package|web" >&2; exit 2 ;;
esac
