#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need, when any is missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev clang-format-14
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-ipafont-gothic fonts-noto-cjk xvfb x11-apps imagemagick xdotool
  libsqlite3-dev libcurl4-openssl-dev libcpp-httplib-dev libtinyxml2-dev libgumbo-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev wrk
  openjdk-17-jdk-headless default-jdk-headless nginx curl sox libcairo2-dev libvorbis-dev fonts-dejavu-core
  emscripten chromium dpkg-dev tcl jq pngquant fonttools python3
  libsodium-dev libpq-dev postgresql
)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
# The browser tests run on node with npm; a node that came with its own npm is kept.
command -v npm >/dev/null 2>&1 || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
