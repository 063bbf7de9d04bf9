#!/usr/bin/env bash
# Builds the Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
veltra_ensure_deps

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Compiles that use precompiled headers are cached only with these allowances.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
build=build/debug
# Shared libraries, so that the sanitized code is linked once and not into each of the test programs.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRA_SANITIZE=ON -DVELTRA_WERROR=ON \
    -DVELTRA_TESTS=ON -DBUILD_SHARED_LIBS=ON -DCMAKE_POSITION_INDEPENDENT_CODE=ON > /dev/null
cmake --build "$build" -j "$(veltra_jobs)"
# A locale with a decimal comma, made in the build tree, so that the number tests run under one.
if [ ! -d "$build/locale/de_DE.UTF-8" ] && command -v localedef > /dev/null; then
    mkdir -p "$build/locale"
    localedef -i de_DE -f UTF-8 "$build/locale/de_DE.UTF-8" > /dev/null 2>&1 || true
fi
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$(veltra_jobs)" "$@"
