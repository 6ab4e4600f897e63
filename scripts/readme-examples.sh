#!/usr/bin/env bash
# The README's examples of the command-line tool, from the tool itself, so that they cannot drift:
# each block between "<!-- tool: NAME -->" and "<!-- /tool -->" is what NAME prints.
#   scripts/readme-examples.sh [cli]          rewrites README.md
#   scripts/readme-examples.sh --check [cli]  fails, showing the difference, where it has drifted
set -euo pipefail
cd "$(dirname "$0")/.."
check=no
[ "${1:-}" = --check ] && { check=yes; shift; }
cli=${1:-build/default/cli/planar-reliability-cli}

console() {
  echo '```console'
  for args in "-p 0.05 -p 0.1 --network docs/examples/house.edges --network docs/examples/office.edges" \
              "--json --network docs/examples/office.edges"; do
    echo "\$ build/default/cli/planar-reliability-cli $args"
    # shellcheck disable=SC2086
    "$cli" $args 2>&1
  done
  echo '```'
}

# The office network's weak places: its cuts by name and the links that matter most.
office_links() {
  echo '```console'
  echo "\$ build/default/cli/planar-reliability-cli --exact --cuts 5 --links 5 --network docs/examples/office.edges"
  "$cli" --exact --cuts 5 --links 5 --network docs/examples/office.edges 2>/dev/null
  echo '```'
}

# A network with crossings, and links with their own p, answered from their own links.
own_links() {
  echo '```console'
  for args in "--exact -p 0.01 --network docs/examples/zoo/Geant2012.graphml" \
              "--exact --cuts 3 --links 3 --network docs/examples/sites.edges"; do
    echo "\$ build/default/cli/planar-reliability-cli $args"
    # shellcheck disable=SC2086
    "$cli" $args 2>&1
  done
  echo '```'
}

# The office's links weighed, where to invest, and two sites' own question.
investments() {
  echo '```console'
  for args in "--importance --harden 2 --network docs/examples/office.edges" \
              "--candidates docs/examples/office-new-links.txt --network docs/examples/office.edges" \
              "--exact --terminals router1,switch6 --network docs/examples/office.edges"; do
    echo "\$ build/default/cli/planar-reliability-cli $args"
    # shellcheck disable=SC2086
    "$cli" $args 2>/dev/null
  done
  echo '```'
}

# The office where its switches and routers fail too.
nodes() {
  echo '```console'
  echo "\$ build/default/cli/planar-reliability-cli --exact --cuts 4 --links 4 -p 0.01 --node-p 0.01 --network docs/examples/office.edges"
  "$cli" --exact --cuts 4 --links 4 -p 0.01 --node-p 0.01 --network docs/examples/office.edges 2>/dev/null
  echo '```'
}

# Links that fail together: Kdl's ducts along its chains, and Geant's regional disasters.
ducts() {
  echo '```console'
  echo "\$ build/default/cli/planar-reliability-cli --exact --cuts 3 -p 0.001 --groups docs/examples/zoo/Kdl-ducts.csv --network docs/examples/zoo/Kdl.graphml"
  "$cli" --exact --cuts 3 -p 0.001 --groups docs/examples/zoo/Kdl-ducts.csv --network docs/examples/zoo/Kdl.graphml 2>/dev/null
  echo '```'
}

disasters() {
  echo '```console'
  echo "\$ build/default/cli/planar-reliability-cli --disaster-radius 100 --network docs/examples/zoo/Geant2012.graphml"
  "$cli" --disaster-radius 100 --network docs/examples/zoo/Geant2012.graphml 2>/dev/null | sed -n 1,4p
  echo '```'
}

block() {
  case $1 in
    nodes) nodes ;;
    ducts) ducts ;;
    disasters) disasters ;;
    investments) investments ;;
    own-links) own_links ;;
    console) console ;;
    office-links) office_links ;;
    second-order-table) scripts/second-order-table.sh "$cli" ;;
    *) echo "unknown block $1" >&2; exit 2 ;;
  esac
}

new=$(mktemp)
trap 'rm -f "$new"' EXIT
skipping=no
while IFS= read -r line; do
  if [[ $line =~ ^'<!-- tool: '([a-z-]+)' -->'$ ]]; then
    echo "$line"; block "${BASH_REMATCH[1]}"; skipping=yes; continue
  fi
  [[ $line == '<!-- /tool -->' ]] && skipping=no
  [ $skipping = no ] && echo "$line"
done < README.md > "$new"

if [ $check = yes ]; then
  diff -u README.md "$new" || { echo "README's tool examples have drifted: run $0" >&2; exit 1; }
else
  cp "$new" README.md
fi
