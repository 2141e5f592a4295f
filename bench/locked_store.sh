#!/usr/bin/env bash
# The longest frame while another program holds the store locked (target: under 20 ms), over a
# few runs of the locked-store harness. Usage: bench/locked_store.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(dirname "$(realpath "$0")")
for i in $(seq "$runs"); do
  python3 "$here/../tools/killtest/locked_store.py" --exe "$build/quandrix" --work "$work/run$i" --rounds 40 |
    grep '^locked store'
done
