#!/bin/bash
# The monkey over every scene present: SECONDS of random input each, in one run from one seed.
# Usage: monkey.sh QUANDRIX WORK SECONDS SEED
set -u
exe=$1 work=$2 seconds=$3 seed=$4
rm -rf "$work" && mkdir -p "$work"
printf 'monkey scenes %s\nexpect no-log-errors\n' "$seconds" > "$work/monkey.qs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../../tools/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
start=$(date +%s.%N)
# A hang inside a frame: stopped after a generous wall-clock budget; the last scene printed is the one.
budget=${MONKEY_WALL_SECONDS:-$((120 + seconds * 20))}
timeout -s ABRT "$budget" "$exe" --headless --script "$work/monkey.qs" --prefs "$work/prefs.db" --data "$work" \
  --seed "$seed" >"$work/out.txt" 2>"$work/err.txt"
rc=$?
if [ $rc -eq 124 ]; then
  echo "monkey: no answer within $budget s; last scene started: $(grep '^monkey: start ' "$work/out.txt" | tail -1 | cut -d' ' -f3)"
fi
end=$(date +%s.%N)
grep '^monkey: [^ ]*: ' "$work/out.txt" | tail -100
grep -v '^\[info\]' "$work/err.txt" | tail -40
scenes=$(grep -c '^monkey: [^ ]*: .* frames, ' "$work/out.txt")
echo "monkey: $scenes scenes, ${seconds} s of game time each, seed $seed, $(echo "$end - $start" | bc) s wall, exit $rc"
[ $rc -eq 0 ] || echo "monkey: replay with: $exe --headless --script $work/monkey.qs --seed $seed"
exit $rc
