#!/usr/bin/env bash
# Installs what Tarnhollow needs on Debian, then configures and builds it.
#   ./setup.sh          install and build (release preset)
#   ./setup.sh run      ... and start the game
#   ./setup.sh --no-install [run]   skip the package step
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  fonts-dejavu-core xvfb xdotool x11-utils x11-apps
  python3
)

install=1
run=0
for arg in "$@"; do
  case "$arg" in
    --no-install) install=0 ;;
    run) run=1 ;;
    *) echo "setup.sh: unknown argument '$arg'" >&2; exit 2 ;;
  esac
done

if [ "$install" = 1 ]; then
  missing=()
  for p in "${packages[@]}"; do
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

if [ "$run" = 1 ]; then
  exec ./build/release/tarnhollow
fi
