#!/usr/bin/env bash
# Builds the Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
veltra_ensure_deps

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build/debug
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRA_SANITIZE=ON -DVELTRA_WERROR=ON \
    -DVELTRA_TESTS=ON > /dev/null
cmake --build "$build" -j "$(veltra_jobs)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(veltra_jobs)" "$@"
