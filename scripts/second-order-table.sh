#!/usr/bin/env bash
# The README's table of P, P2 and the exact U on the example networks, from the
# command-line tool itself (scripts/readme-examples.sh puts it there).
# Usage: scripts/second-order-table.sh [path to planar-reliability-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/default/cli/planar-reliability-cli}
echo "| network | links | D | C | p | P = C·p^D | P2 | exact U |"
echo "|---|---|---|---|---|---|---|---|"
for name in grid-3x4 wheel-6 tetrahedron cube octahedron dodecahedron icosahedron ring-12; do
  file=docs/examples/$name.edges
  links=$(grep -cv '^#' "$file")
  "$cli" --exact -p 0.01 -p 0.05 -p 0.1 --network "$file" 2>/dev/null |
    awk -F'\t' -v name="$name" -v links="$links" '
      function short(x) { return x == "—" ? x : sprintf("%.4g", x) }
      function value(key,   i) { for (i = 2; i <= NF; ++i) if (index($i, key "=") == 1) return substr($i, length(key) + 2); return "—" }
      { d = value("D"); c = value("C")
        split("0.01 0.05 0.1", ps, " ")
        for (k = 1; k <= 3; ++k) {
          p = ps[k]
          printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", (k == 1 ? name : ""), (k == 1 ? links : ""), (k == 1 ? d : ""), (k == 1 ? c : ""), p, value("P(" p ")"), short(value("P2(" p ")")), short(value("U(" p ")"))
        } }'
done
