#!/bin/bash
# Runs one fuzz target for FUZZ_SECONDS (default 10) on its seed corpus and the committed one.
# Exit 77 (skipped) when the target was not built. Usage: run_fuzz.sh TARGET_BINARY CORPUS_ROOT COMMITTED_ROOT
set -u
bin=$1 root=$2 committed=$3
name=$(basename "$bin")
[ -x "$bin" ] || { echo "fuzz: $name not built, skipped"; exit 77; }
seconds=${FUZZ_SECONDS:-10}
work=$root/$name
mkdir -p "$work" "$root/artifacts"
seeds=()
[ -d "$committed/$name" ] && seeds+=("$committed/$name")
# Scratch files (store files, scenes) on a memory file system when there is one: far more runs per second.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../tools/lsan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
"$bin" -max_total_time="$seconds" -timeout=10 -error_exitcode=70 -timeout_exitcode=71 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
  -artifact_prefix="$root/artifacts/$name-" "$work" "${seeds[@]}" 2>"$root/$name.log"
rc=$?
grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|^(==[0-9]+==ERROR|SUMMARY|INFO: -max_total_time)' "$root/$name.log"
[ $rc -eq 0 ] || tail -60 "$root/$name.log"
exit $rc
