#!/usr/bin/env bash
# Installs with apt whatever the build and the tests need and the machine lacks. Sourced by the scripts
# at the root; a second run installs nothing.
veltra_packages=(
    g++ cmake ninja-build ccache pkg-config git locales python3
    libgtest-dev libgmock-dev libbenchmark-dev
    qt6-base-dev qt6-multimedia-dev libcurl4-openssl-dev libboost-math-dev fonts-liberation2 fonts-dejavu-core
    xvfb openbox libxtst-dev libxkbcommon-x11-0 desktop-file-utils libglib2.0-bin imagemagick
)

veltra_ensure_deps() {
    local missing=()
    local pkg
    for pkg in "${veltra_packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

veltra_jobs() {
    nproc 2>/dev/null || echo 4
}
