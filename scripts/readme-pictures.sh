#!/usr/bin/env bash
# The README's pictures, made by the tool itself so that they stay current: the curve of U(p) and
# the network drawn, for the house and the office examples, and a real backbone of the Internet
# Topology Zoo drawn at its coordinates, into docs/pictures/.
#   scripts/readme-pictures.sh [cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/default/cli/planar-reliability-cli}
mkdir -p docs/pictures
for name in house office; do
  "$cli" -p 0.1 --network "docs/examples/$name.edges" \
    --plot "docs/pictures/$name-curve.svg" --draw "docs/pictures/$name-drawn.svg" >/dev/null 2>&1
done
"$cli" -p 0.1 --network docs/examples/zoo/Nsfnet.graphml \
  --draw docs/pictures/nsfnet-drawn.svg >/dev/null 2>&1
# Maps whose sites crowd: London's two sites at one place, New York and Washington without one.
"$cli" -p 0.01 --network docs/examples/zoo/BtEurope.graphml \
  --draw docs/pictures/bteurope-drawn.svg >/dev/null 2>&1
"$cli" -p 0.01 --network docs/examples/zoo/Kdl.graphml \
  --draw docs/pictures/kdl-drawn.png --size 1600x1200 >/dev/null 2>&1
# Each site shaded by its chance of being cut off from one source.
"$cli" -p 0.01 --network docs/examples/zoo/Geant2012.graphml --source DE \
  --draw docs/pictures/geant-from-de.svg >/dev/null 2>&1
# The worst regional disaster of 100 km on Kdl's map, and the links it takes.
"$cli" --network docs/examples/zoo/Kdl.graphml --disaster-radius 100 \
  --draw docs/pictures/kdl-disaster.png --size 1600x1200 >/dev/null 2>&1
ls docs/pictures
