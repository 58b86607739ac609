#!/usr/bin/env bash
# Runs every fuzzer for a bounded time and fails when any of them finds a crash, a hang, a
# leak or a sanitizer report.
#   fuzz/run.sh                  every target, FUZZ_SECONDS (default 30) each, side by side
#   fuzz/run.sh replay level_file   only these targets
# Build the programs first: cmake --preset fuzz && cmake --build --preset fuzz, or use the
# sanitizer build's (which has them too) with FUZZ_BUILD_DIR=build/asan
# Seeds come from fuzz/corpus/<target>/ and the shipped levels and solutions (left untouched);
# what the fuzzer adds goes to
# build/fuzz/fuzz-work/<target>/, and an input that breaks something is written to
# build/fuzz/fuzz-findings/<target>/. Keep such an input in fuzz/regressions/<target>/ once
# the fault is mended: the normal test suite feeds every file there through the same entry.
# fuzz/dict/<target>.dict lists tokens of the format ("# with json.dict" adds the JSON ones).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
build="${FUZZ_BUILD_DIR:-build/fuzz}"

targets=("$@")
if [ "${#targets[@]}" = 0 ]; then
  for dir in fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

for target in "${targets[@]}"; do
  if [ ! -x "$build/fuzz/fuzz_$target" ]; then
    echo "fuzz/run.sh: no program $build/fuzz/fuzz_$target (build the fuzz or asan preset)" >&2
    exit 2
  fi
done

pids=()
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  findings="$build/fuzz-findings/$target"
  mkdir -p "$work" "$findings"
  rm -f "$findings"/*
  # Tokens of the format help the fuzzer past the reader's first checks.
  # (The level text fuzzer reads the level file's format.)
  dict="$build/fuzz-$target.dict"
  tokens="fuzz/dict/${target/level_text/level_file}.dict"
  : >"$dict"
  if [ -f "$tokens" ]; then
    cat "$tokens" >>"$dict"
    if grep -q '^# with json.dict' "$tokens"; then
      cat fuzz/dict/json.dict >>"$dict"
    fi
  fi
  # The shipped files seed the fuzzers too.
  seeds=("fuzz/corpus/$target")
  case "$target" in
    level_file | level_text) extra=(assets/Map tests/fixtures/play) ;;
    replay) extra=(levels/solutions tests/fixtures/play) ;;
    *) extra=() ;;
  esac
  for dir in "${extra[@]}"; do
    if [ -d "$dir" ]; then
      seeds+=("$dir")
    fi
  done
  "$build/fuzz/fuzz_$target" "$work" "${seeds[@]}" -dict="$dict" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/fuzz-$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  findings="$build/fuzz-findings/$target"
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-$target.log" | grep -o '[0-9]*$' || true)
  if [ "$status" != 0 ] || [ -n "$(ls -A "$findings")" ]; then
    failed=$((failed + 1))
    echo "fuzz $target: FAILED (exit $status); inputs in $findings:"
    ls -A "$findings" | sed 's/^/  /'
    grep -E -A30 'ERROR:|finding in|runtime error|deadly signal|timeout' "$build/fuzz-$target.log" | head -60 || true
  else
    echo "fuzz $target: ok, ${runs:-?} inputs in ${seconds} s"
  fi
done

echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" = 0 ]
