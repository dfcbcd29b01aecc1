#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, where they are missing.
set -euo pipefail

packages=(
    # building
    g++ cmake ninja-build pkg-config
    # the app
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri
    libspng-dev libplist-dev libsqlite3-dev libglm-dev libfmt-dev libcli11-dev default-jdk-headless
    # baking art and sound
    librsvg2-dev libfontconfig-dev sox libsox-fmt-mp3 fonts-comic-neue
    # tests and benchmark
    libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool sqlite3
)

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID == 0)); then
    echo "Installing: ${missing[*]}"
else
    echo "Installing with sudo: ${missing[*]}"
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
