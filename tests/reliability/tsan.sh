#!/usr/bin/env bash
# The threaded parts under ThreadSanitizer: the store's writer, the sound worker and the start-up
# worker (test_platform, test_audio). `ALL=1` adds the store-file tests of test_reliability, which
# needs the whole game built with the sanitizer (about 14 CPU minutes).
# Usage: tsan.sh SOURCE_DIR [JOBS]
set -euo pipefail
src=${1:?source dir}
jobs=${2:-$(nproc)}
cd "$src"
# shellcheck disable=SC2086
cmake --preset tsan ${QX_CMAKE_ARGS:-} >/dev/null
targets=(test_platform test_audio)
[ "${ALL:-0}" = 1 ] && targets+=(test_reliability)
cmake --build build-tsan -j"$jobs" --target "${targets[@]}"
# Death tests end forked children without joining the workers: those leaks are not races.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 report_thread_leaks=0 second_deadlock_stack=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
build-tsan/tests/test_platform --gtest_brief=1
build-tsan/tests/test_audio --gtest_brief=1
if [ "${ALL:-0}" = 1 ]; then build-tsan/tests/reliability/test_reliability --gtest_brief=1 --gtest_filter='StoreFile.*'; fi
echo "tsan: no data races in ${targets[*]}"
