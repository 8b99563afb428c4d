#!/usr/bin/env bash
# scripts/check-skips reads a ctest log: a skip whose reason is on the list
# passes, one for another reason (or none) fails and is named, a log without
# skips passes. The logs are written in a temporary folder that goes at the
# end.
set -uo pipefail
check=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-skips-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '# a comment\nthis machine has no /dev/full\n' >"$work/reasons.txt"
# One test's part of a ctest log, skipped with the message $2 (none when
# empty), or passed.
entry() {
  echo "1/2 Testing: $1"
  echo "[ RUN      ] $1"
  if [ "$2" = passed ]; then
    echo "[       OK ] $1 (0 ms)"
  else
    echo "/src/tests/x_test.cpp:12: Skipped"
    [ -n "$2" ] && echo "$2"
    echo "[  SKIPPED ] $1 (0 ms)"
  fi
  echo "<end of output>"
}
run() {  # run NAME: the log in build NAME
  mkdir -p "$work/$1/Testing/Temporary"
  cat >"$work/$1/Testing/Temporary/LastTest.log"
  out=$(LMV_SKIP_REASONS="$work/reasons.txt" "$check" "$work/$1" 2>&1)
  rc=$?
}

run named < <(entry A.Passes passed; entry B.NoFullDevice "this machine has no /dev/full")
[ $rc -eq 0 ] || fail "a named reason failed the run: $out"
grep -q "1 skipped tests, each for a named reason" <<<"$out" || fail "no summary: $out"

run unnamed < <(entry A.Passes passed; entry C.Untrue "no /dev/full"; entry D.Silent "";
                entry E.OtherCause "this machine has no /dev/full (but another cause)")
[ $rc -ne 0 ] || fail "a reason not on the list passed: $out"
grep -q 'C.Untrue was skipped for a reason not in .*"no /dev/full"' <<<"$out" || fail "C.Untrue not named: $out"
grep -q "D.Silent was skipped" <<<"$out" || fail "a skip without a message not named: $out"
grep -q 'E.OtherCause was skipped for a reason not in' <<<"$out" || fail "a reason that only starts as a named one passed: $out"
grep -q "3 of 3 skipped tests" <<<"$out" || fail "no count: $out"

run none < <(entry A.Passes passed)
[ $rc -eq 0 ] || fail "a log without skips failed: $out"

out=$(LMV_SKIP_REASONS="$work/reasons.txt" "$check" "$work/missing" 2>&1)
[ $? -ne 0 ] || fail "a missing log passed"

[ $failures -eq 0 ] && echo "check-skips: all cases passed"
exit $failures
