#!/usr/bin/env bash
# scripts/bench-batch fails when a goal is missed (--report-only prints the
# same and passes) and builds with $LMV_JOBS compile jobs. The programs it
# times are stand-ins in a build folder of the test's own that sleep as
# told ($BENCH_PROGRAM_SLEEP for lomavera, $BENCH_QT_SLEEP for the empty Qt
# application, which the stand-in g++ writes); cmake, g++ and pkg-config
# are stand-ins on PATH, cmake noting its arguments. Everything is written
# in a temporary folder that goes at the end.
#
#   bench_batch_test.sh <scripts/bench-batch>
set -uo pipefail
bench=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-bench-batch-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
command -v python3 >/dev/null || { echo "FAIL: python3 is missing (bench-batch needs it)"; exit 1; }

mkdir -p "$work/tools" "$work/build/bin" "$work/tmp"
cat >"$work/tools/cmake" <<'TOOL'
#!/bin/sh
echo "$*" >>"$BENCH_CMAKE_CALLS"
TOOL
printf '#!/bin/sh\n' >"$work/tools/pkg-config"
cat >"$work/tools/g++" <<'TOOL'
#!/bin/sh
while [ $# -gt 0 ]; do
  if [ "$1" = -o ]; then out=$2; fi
  shift
done
printf '#!/bin/sh\nsleep "${BENCH_QT_SLEEP:-0}"\n' >"$out"
chmod +x "$out"
TOOL
printf '#!/bin/sh\nsleep "${BENCH_PROGRAM_SLEEP:-0}"\n' >"$work/build/bin/lomavera"
printf '#!/bin/sh\ncp "$1" "$2"\n' >"$work/build/bin/grid_task"
cat >"$work/build/bin/run_calculation_bench" <<'TOOL'
#!/bin/sh
echo '{"benchmarks": [{"name": "BM_SimpleWallWithReport", "real_time": 20.0, "cpu_time": 19.0, "time_unit": "ms"}]}'
TOOL
chmod +x "$work/tools/"* "$work/build/bin/"*

# run NAME [arguments...]: $out, $rc; cmake's arguments in $work/NAME.cmake.
run() {
  local name=$1
  shift
  out=$(PATH="$work/tools:$PATH" TMPDIR="$work/tmp" LMV_BUILD_DIR="$work/build" \
    BENCH_CMAKE_CALLS="$work/$name.cmake" "$bench" "$@" 2>&1)
  rc=$?
}

# lomavera far slower than the empty Qt application: the ratio is missed.
BENCH_PROGRAM_SLEEP=0.4 run missed 1
[ $rc -eq 1 ] || fail "exit $rc on a missed goal: $out"
grep -q "MISSED" <<<"$out" || fail "the missed ratio is not marked: $out"
grep -q "bench-batch: 1 goal missed .*beispiel.lmv-c / empty Qt application" <<<"$out" ||
  fail "the missed goal is not named at the end: $out"

BENCH_PROGRAM_SLEEP=0.4 run report --report-only 1
[ $rc -eq 0 ] || fail "exit $rc with --report-only: $out"
grep -q "1 goal missed .*--report-only: not failed" <<<"$out" || fail "--report-only does not name the miss: $out"

BENCH_QT_SLEEP=0.4 LMV_JOBS=2 run met 1
[ $rc -eq 0 ] || fail "exit $rc with every goal met: $out"
grep -q "MISSED\|missed" <<<"$out" && fail "a goal met is called missed: $out"
grep -q -- "--target lomavera .* -j 2" "$work/met.cmake" || fail "not built with LMV_JOBS=2: $(cat "$work/met.cmake")"

LMV_JOBS=many run jobs 1
[ $rc -eq 2 ] || fail "exit $rc with LMV_JOBS=many: $out"
run option --fast
[ $rc -eq 2 ] && grep -q "usage: scripts/bench-batch" <<<"$out" || fail "an unknown option is not refused: $out"
[ -z "$(ls -A "$work/tmp")" ] || fail "bench-batch left files behind: $(ls -A "$work/tmp")"

[ $failures -eq 0 ] && echo "bench-batch: all cases passed"
exit $failures
