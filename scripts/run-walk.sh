#!/usr/bin/env bash
# The seeded random walk through the window, under the sanitizers of the given build.
# Usage: run-walk.sh BUILD_DIR STEPS [SEED]
set -euo pipefail
build=${1:-build/asan}
steps=${2:-100000}
seed=${3:-$(date +%s)}
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
echo "== GridWalk ($steps steps, seed $seed)"
"$build/tests/ui/GridWalk" "$steps" "$seed" 2> >(grep -v XDG_RUNTIME_DIR >&2)
