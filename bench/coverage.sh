#!/usr/bin/env bash
# How often the sampled 95 % interval holds the exact U: RUNS seeded runs at each p on the
# 6 x 10,000 strip (109,994 links), against the exact sweep. Prints one line per p; at least 90
# of 100 is what the interval promises.
#   bench/coverage.sh [build/default] [RUNS]
set -euo pipefail
build=${1:-build/default}
runs=${2:-100}
cli="$build/cli/planar-reliability-cli"
network=$(mktemp)
trap 'rm -f "$network"' EXIT
awk 'BEGIN { for (r = 0; r < 6; ++r) for (c = 0; c < 10000; ++c) {
               if (c + 1 < 10000) print r * 10000 + c, r * 10000 + c + 1
               if (r + 1 < 6) print r * 10000 + c, (r + 1) * 10000 + c } }' > "$network"
ps=(-p 0.1 -p 0.01 -p 0.0001 -p 0.000001)
exact=$("$cli" --json --exact "${ps[@]}" --network "$network" 2>/dev/null)
for seed in $(seq 1 "$runs"); do
  "$cli" --json --sample --seed "$seed" "${ps[@]}" --network "$network" 2>/dev/null
done | python3 -c '
import json, sys
exact = [e["U"] for e in json.loads(sys.argv[1])["estimates"]]
covered = [0] * len(exact); runs = 0
for line in sys.stdin:
    runs += 1
    for k, e in enumerate(json.loads(line)["estimates"]):
        covered[k] += e["U_low"] <= exact[k] <= e["U_high"]
for k, e in enumerate(json.loads(sys.argv[1])["estimates"]):
    print("p = %g: exact U = %.6g, covered in %d of %d runs" % (e["p"], exact[k], covered[k], runs))
' "$exact"
