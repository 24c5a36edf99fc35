#!/usr/bin/env bash
# Installs the cross compiler, the emulator and the arm64 builds of the libraries that the runtime and its tests link.
set -euo pipefail

libraries=(
    libboost-json1.81-dev libboost-url1.81-dev libcurl4-openssl-dev libfmt-dev libhowardhinnant-date-dev
    libprotobuf-dev libsqlite3-dev libssl-dev zlib1g-dev libcpp-httplib-dev libgtest-dev libgmock-dev
)

if ! dpkg --print-foreign-architectures | grep -x arm64 >/dev/null; then
    echo "This adds the architecture arm64 to this machine's package system and installs libraries for it."
    echo "A library must have one version for all architectures, so apt may upgrade some that are installed."
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" dpkg --add-architecture arm64
fi
"$(dirname "$0")/setup.sh" g++-aarch64-linux-gnu qemu-user "${libraries[@]/%/:arm64}"
