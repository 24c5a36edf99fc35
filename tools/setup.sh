#!/usr/bin/env bash
# Installs the Debian packages that are missing: those named as arguments, or else all that the project needs.
set -euo pipefail

packages=(
    # Building and checking.
    g++ cmake ninja-build pkg-config ccache mold python3 clang-format-19 clang-tidy-19
    # The runtime.
    libboost1.81-dev libboost-json1.81-dev libboost-url1.81-dev libcurl4-openssl-dev libfmt-dev libglm-dev
    libhowardhinnant-date-dev libprotobuf-dev protobuf-compiler libsqlite3-dev libssl-dev zlib1g-dev
    # The desktop host and the sandbox.
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfribidi-dev fonts-noto-core fonts-noto-cjk
    libfontconfig-dev libcli11-dev libcpp-httplib-dev
    # Tests and benchmarks.
    libgtest-dev libgmock-dev libbenchmark-dev
)
[ $# -eq 0 ] || packages=("$@")

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "Mirel installs what it needs on Debian 12 only. On this system, install the equivalents of" >&2
    echo "  ${packages[*]}" >&2
    echo "and then run: cmake --preset release && cmake --build build/release" >&2
    exit 1
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -x installed >/dev/null ||
        missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
