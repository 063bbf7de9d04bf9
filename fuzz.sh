#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UndefinedBehaviorSanitizer) and
# fuzzes each for the given seconds (default 900), starting from its seeds and kept crash inputs.
# ./fuzz.sh [seconds] [target...]   Findings go to fuzz/crashes/<target>/; keep them with the fix.
# ./fuzz.sh robot [seconds]          The random-event robot; its shrunk findings go to robot/findings/new/.
# VELTRA_FUZZ_JOBS sets the build's job count (default: every processor).
# A finding is a crash, a sanitizer report, more than 2 GB of memory or more than 10 s for one input.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-deps.sh
veltra_packages+=(clang libclang-rt-14-dev)
veltra_ensure_deps

if [ "${1:-}" = robot ]; then
    # The random-event robot on the sanitized Debug tree: ./fuzz.sh robot [seconds] (default 3600).
    veltra_packages+=(xvfb openbox libxtst-dev imagemagick)
    veltra_ensure_deps
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    cmake -S . -B build/debug -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELTRA_SANITIZE=ON -DVELTRA_TESTS=ON \
        -DBUILD_SHARED_LIBS=ON -DCMAKE_POSITION_INDEPENDENT_CODE=ON > /dev/null
    cmake --build build/debug -j "${VELTRA_FUZZ_JOBS:-$(veltra_jobs)}" --target veltra veltra_robot veltra_robot_doc
    export LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    exec tests/real_events/run-on-display.sh build/debug/robot/veltra_robot run --program build/debug/veltra \
        --tool build/debug/robot/veltra_robot_doc --data robot/fixtures/mixed.csv --work build/debug/robot/long \
        --findings robot/findings/new --seconds "${2:-3600}"
fi
seconds="${1:-900}"
shift || true
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRA_SANITIZE=ON \
    -DVELTRA_FUZZ=ON -DVELTRA_TESTS=OFF > /dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/targets/*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
cmake --build "$build" -j "${VELTRA_FUZZ_JOBS:-$(veltra_jobs)}" --target "${targets[@]}"

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
    corpus="$build/corpus/$target"
    crashes="fuzz/crashes/$target"
    mkdir -p "$corpus" "$crashes"
    echo "== $target: $seconds s"
    # The working corpus grows in the build tree; the seeds in the repository stay as they are.
    "$build/fuzz/$target" "$corpus" "fuzz/corpus/$target" "$crashes" -max_total_time="$seconds" \
        -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$crashes/" -print_final_stats=1 || status=1
done
exit "$status"
