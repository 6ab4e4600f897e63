#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# With "fuzz", also clang and its libFuzzer runtime.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libjpeg62-turbo-dev
  libgtest-dev libbenchmark-dev
  libplanarity-dev libcli11-dev nlohmann-json3-dev zlib1g-dev libgmp-dev qhull-bin
  qt6-charts-dev qt6-svg-dev libboost-graph-dev libeigen3-dev libigraph-dev
  qt6-translations-l10n
  desktop-file-utils appstream
  fonts-liberation2 xvfb xauth
)
[ "${1:-}" = fuzz ] && packages+=(clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq "${missing[@]}" >/dev/null
