#!/usr/bin/env bash
# Installs what Tarnhollow needs on Debian, then configures and builds it.
#   ./setup.sh          install and build (release preset)
#   ./setup.sh run      ... and start the game
#   ./setup.sh web      install the browser tools too, build the browser version into build/web
#                       and serve it on http://127.0.0.1:8000 for local play
#   ./setup.sh web --no-serve       ... build it only (CI)
#   ./setup.sh --no-install [run]   skip the package step
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  fonts-dejavu-core xvfb xdotool x11-utils x11-apps
  desktop-file-utils appstream man-db
  python3
)

# The browser version: Debian's emscripten, and Chromium with Node.js for its tests.
web_packages=(emscripten chromium nodejs)

install=1
run=0
web=0
serve=1
for arg in "$@"; do
  case "$arg" in
    --no-install) install=0 ;;
    run) run=1 ;;
    web) web=1 ;;
    --no-serve) serve=0 ;;
    *) echo "setup.sh: unknown argument '$arg'" >&2; exit 2 ;;
  esac
done

if [ "$install" = 1 ]; then
  missing=()
  wanted=("${packages[@]}")
  if [ "$web" = 1 ]; then
    wanted+=("${web_packages[@]}")
    # Node.js from another source may bring its own npm.
    command -v npm >/dev/null || wanted+=(npm)
  fi
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" = 0 ] || sudo="sudo"
    echo "setup.sh: installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
fi

cmake --preset release >/dev/null
cmake --build --preset release

if [ "$web" = 1 ]; then
  # The browser tests' driver, at the versions its lock file names.
  if [ "$install" = 1 ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  fi
  cmake --preset web >/dev/null
  cmake --build --preset web
  if [ "$serve" = 1 ]; then
    echo "setup.sh: Tarnhollow is at http://127.0.0.1:8000/ (Ctrl+C stops the server)"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web
  fi
fi

if [ "$run" = 1 ]; then
  exec ./build/release/tarnhollow
fi
