#!/usr/bin/env bash
# Runs every benchmark of a build directory and prints their tables.
set -euo pipefail
build=${1:-build/default}
export QT_QPA_PLATFORM=offscreen
for bench in core_bench network_bench sweep_bench link_sweep_bench sample_bench picture_bench numtext_bench window_bench startup_bench; do
  echo "== $bench"
  # The median of five runs: the machines this runs on are shared and noisy. The runs of minutes
  # (the widest sweeps) run once, and print their one line.
  "$build/bench/$bench" --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    grep -E "^(Benchmark|-+$|.*_median|.*/repeats:1 )"
done
