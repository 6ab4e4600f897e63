#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a scratch folder and checks it as
# a desktop would: the desktop entry, the AppStream metadata, the icons, and the command-line
# tool run from the unpacked files on a small network.
# Usage: check-package.sh BUILD_DIR EXAMPLES_DIR
set -euo pipefail
build=$1
examples=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/planar-reliability_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root/usr

desktop-file-validate "$root"/share/applications/*.desktop
appstreamcli validate --no-net "$root"/share/metainfo/*.metainfo.xml >/dev/null
test -s "$root/share/icons/hicolor/32x32/apps/planar-reliability.png"
test -s "$root/share/icons/hicolor/scalable/apps/planar-reliability.svg"
test -s "$root/share/man/man1/planar-reliability-cli.1.gz"
test -x "$root/bin/planar-reliability"
grep -q '^Exec=planar-reliability %f$' "$root"/share/applications/*.desktop
grep -q '^MimeType=text/csv;$' "$root"/share/applications/*.desktop

out=$("$root/bin/planar-reliability-cli" -p 0.05 --network "$examples/house.edges")
expected="$examples/house.edges	D=2	C=4	P(0.05)=0.01	P2(0.05)=0.0105	errP(0.05)=-4.8%"
if [ "$out" != "$expected" ]; then
  echo "unexpected output: $out" >&2
  exit 1
fi
# The pictures come from the module the tool loads from the package's lib folder.
"$root/bin/planar-reliability-cli" --network "$examples/house.edges" --draw "$scratch/house.svg" >/dev/null
grep -q '<svg' "$scratch/house.svg"
# The package's dependencies were found by shlibdeps: the planarity library among them.
dpkg-deb -f "$deb" Depends | grep -q libplanarity
echo "package $(basename "$deb") checked"
