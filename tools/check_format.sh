#!/usr/bin/env bash
# Fails, listing them, when C++ files of the repository differ from what clang-format makes of
# them with the repository's .clang-format. Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests fuzz bench tools -name '*.cpp' -o -name '*.h' | sort)
# Each file on its own, several at a time; the ones that differ are printed.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -I{} sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} |
  sort)
if [ "${#bad[@]}" -gt 0 ]; then
  echo "not formatted (clang-format -i them):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "${#files[@]} files formatted"
