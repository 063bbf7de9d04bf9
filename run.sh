#!/usr/bin/env bash
# Builds the Release tree and starts Veltra with the given arguments (a document to open).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
source scripts/ensure-deps.sh
veltra_ensure_deps

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(veltra_jobs)" --target veltra
cd - > /dev/null
exec "$here/$build/veltra" "$@"
