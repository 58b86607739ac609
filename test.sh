#!/usr/bin/env bash
# Builds and runs the whole test suite.
#   ./test.sh            release preset
#   ./test.sh asan       address and undefined-behaviour sanitizer build
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-release}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
