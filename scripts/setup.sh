#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds
# zepuwwl into build/ (the ready-to-run folder is build/bin/).
# Usage: scripts/setup.sh [run|test]   (default: run)
# Safe to run again: it installs only what is missing and rebuilds only
# what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

purpose=${1:-run}

packages=(cmake ninja-build g++ qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
          fonts-ipafont-gothic fonts-dejavu-core pulseaudio)
if [[ $purpose == test ]]; then
    # A private sound server and a recorder for the sound test; clang and its
    # runtime for the sanitizer build and the fuzzers.
    packages+=(pulseaudio-utils sox libsox-fmt-pulse clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]})); then
    echo "setup: installing ${missing[*]}"
    sudo=()
    if ((EUID != 0)); then
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
