#!/usr/bin/env bash
# Builds and runs the whole test suite.
#   ./test.sh            release preset
#   ./test.sh asan       address and undefined-behaviour sanitizer build
#   ./test.sh web        the browser build in headless Chromium, beside the release build
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-release}"
if [ "$preset" = web ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release
  cmake --preset web >/dev/null
  cmake --build --preset web
  exec node tests/web/run.js
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
