#!/bin/sh
# Runs a benchmark briefly with a fresh temporary folder as TMPDIR and fails
# when anything of the run is left in it: a benchmark's private folder goes
# when its process ends (bench_support.h).
# Usage: leaves_no_folder.sh <benchmark executable> [benchmark filter]
set -eu
bench=$1
filter=${2:-.}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/lmv-bench-leftovers-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
TMPDIR=$tmp QT_QPA_PLATFORM=offscreen "$bench" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null
left=$(ls -A "$tmp")
if [ -n "$left" ]; then
  echo "left behind in TMPDIR by $(basename "$bench"): $left"
  exit 1
fi
echo "$(basename "$bench") left nothing behind"
