#!/usr/bin/env bash
# Runs every benchmark of a build directory and prints their tables.
set -euo pipefail
build=${1:-build/bench}
export QT_QPA_PLATFORM=offscreen
for bench in core_bench numtext_bench window_bench startup_bench; do
  echo "== $bench"
  "$build/bench/$bench" --benchmark_min_time=0.2 2>/dev/null
done
