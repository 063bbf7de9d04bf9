#!/usr/bin/env bash
# Builds the Release tree with the benchmarks and runs them all, printing their tables.
# Arguments are passed to every benchmark program (for example --benchmark_filter=RunSet).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
# pandas.read_csv is the CSV import benchmark's same-run baseline.
veltra_packages+=(python3-pandas)
veltra_ensure_deps

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# Compiles that use precompiled headers are cached only with these allowances.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRA_TESTS=OFF -DVELTRA_BENCH=ON > /dev/null
cmake --build "$build" -j "$(veltra_jobs)"
export QT_QPA_PLATFORM=offscreen
status=0
for program in "$build"/bench/bench_*; do
    [ -x "$program" ] || continue
    echo "== $(basename "$program")"
    "$program" "$@" || status=1
done
exit $status
