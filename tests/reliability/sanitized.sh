#!/bin/bash
# Builds the game and the fuzz targets with clang (address, undefined, fuzzer) in BUILD, then runs
# every fuzz target FUZZ_SECONDS and the monkey MONKEY_SECONDS per scene there (0 leaves it out),
# and with UNIT_TESTS=1 builds and runs the unit tests in the same tree first.
# Exit 77 (skipped) without clang or libFuzzer, or unless QX_SANITIZED_CI is set.
# Usage: sanitized.sh SOURCE BUILD FUZZ_SECONDS MONKEY_SECONDS [UNIT_TESTS]
set -u
if [ -z "${QX_SANITIZED_CI:-}" ]; then
  echo "sanitized: skipped; set QX_SANITIZED_CI=1 to run it (a clang build of its own, several minutes on 2 cores)"
  exit 77
fi
src=$1 build=$2 fuzz_seconds=$3 monkey_seconds=$4 unit_tests=${5:-0}
command -v clang++ >/dev/null || { echo "sanitized: no clang++, skipped"; exit 77; }
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' > /tmp/qx-fuzz-probe.cpp
clang++ -fsanitize=fuzzer /tmp/qx-fuzz-probe.cpp -o /tmp/qx-fuzz-probe 2>/dev/null ||
  { echo "sanitized: clang has no libFuzzer, skipped"; exit 77; }
jobs=$(nproc 2>/dev/null || echo 2)
t0=$(date +%s)
# -O1 and line tables: the sanitizers' reports keep file and line, the build takes a third less.
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DQX_FUZZ=ON -DQX_SANITIZE=ON -DQX_BENCH=OFF >/dev/null || exit 1
cmake --build "$build" --target quandrix fuzz_all fuzz_corpus -j"$jobs" >"$build/sanitized-build.log" 2>&1 ||
  { tail -40 "$build/sanitized-build.log"; exit 1; }
t1=$(date +%s)
echo "sanitized: build $((t1 - t0)) s"
if [ "$unit_tests" = 1 ]; then
  # The unit tests under the same sanitizers: what only a listener that frees its owner shows.
  units=$(cd "$build" && cmake --build . --target help | sed -n 's/^\.\.\. \(test_[a-z_]*\)$/\1/p' | tr '\n' ' ')
  # shellcheck disable=SC2086
  cmake --build "$build" --target $units -j"$jobs" >"$build/sanitized-units-build.log" 2>&1 ||
    { tail -40 "$build/sanitized-units-build.log"; exit 1; }
  t1b=$(date +%s)
  echo "sanitized: unit test build $((t1b - t1)) s"
  # Leaks are reported, less the libraries' own (SDL's and the drivers').
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$src/tools/lsan.supp}
  (cd "$build" && ctest -R '^[A-Za-z0-9_/]+\.[A-Za-z0-9_/]+$' -E '^(qa|qa_chain|fuzz|reliability|strings)\.' -j"$jobs" \
    --output-on-failure >"$build/sanitized-units.log" 2>&1) ||
    { grep -E 'Failed|SUMMARY|ERROR' "$build/sanitized-units.log" | head -40; tail -5 "$build/sanitized-units.log"; exit 1; }
  tail -3 "$build/sanitized-units.log"
  t1=$(date +%s)
  echo "sanitized: unit tests run $((t1 - t1b)) s"
fi
if [ "$fuzz_seconds" != 0 ]; then
  (cd "$build" && FUZZ_SECONDS=$fuzz_seconds ctest -R '^fuzz\.' -j"$jobs" --output-on-failure) || exit 1
fi
t2=$(date +%s)
echo "sanitized: fuzz $((t2 - t1)) s"
if [ "$monkey_seconds" != 0 ]; then
  bash "$src/tests/reliability/monkey.sh" "$build/quandrix" "$build/reliability-work/monkey" "$monkey_seconds" \
    "${SEED:-1}" || exit 1
fi
echo "sanitized: monkey $(($(date +%s) - t2)) s"
