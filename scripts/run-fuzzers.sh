#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time. New inputs go to a corpus in the build
# directory; the committed seeds in tests/fuzz/corpus/ are only read.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-15}
root=$(cd "$(dirname "$0")/.." && pwd)
for target in StrToIntFuzz StrToFloatFuzz RoundTripFuzz SplitBlockFuzz NetworkReadersFuzz; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  rm -f "$build/$target-"*
  echo "== $target (${seconds}s)"
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$corpus" "$root/tests/fuzz/corpus/$target" 2>&1 |
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|SUMMARY|INFO: Running)' || true
  # libFuzzer leaves a crash-/leak-/timeout- file when it finds something.
  if ls "$build/$target-"* >/dev/null 2>&1; then
    echo "$target found a failing input:"; ls "$build/$target-"*; exit 1
  fi
done
