#!/usr/bin/env bash
# scripts/suite-costs reads a JUnit file as ctest writes it: the entries
# longest first with their status, each test program's sum, and the CPU
# lines the tests print with LMV_TEST_CPU summed per entry and listed, the
# test of most CPU first; a missing file is named and fails. The file is
# written here by hand, in a temporary folder that goes at the end.
#
#   suite_costs_test.sh <scripts/suite-costs>
set -uo pipefail
costs=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-suite-costs-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/junit.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="Linux" tests="3" failures="1" disabled="0" skipped="0" hostname="" time="40" timestamp="2026-12-16T16:00:00">
  <testcase name="kit_tests.1of2" classname="kit_tests.1of2" time="2.5" status="run">
    <system-out>[ RUN      ] A.One
[       OK ] A.One (10 ms)
[ CPU      ] A.One 1.50 s (this process 1.00 s, its programs 0.50 s)
[ RUN      ] A.Two
[       OK ] A.Two (10 ms)
[ CPU      ] A.Two 0.50 s (this process 0.50 s, its programs 0.00 s)
</system-out>
  </testcase>
  <testcase name="app_tests.1of1" classname="app_tests.1of1" time="30.25" status="run">
    <system-out>[ CPU      ] B.Long 7.00 s (this process 1.00 s, its programs 6.00 s)
</system-out>
  </testcase>
  <testcase name="kit_tests.2of2" classname="kit_tests.2of2" time="7.25" status="fail">
    <failure message="Failed"/>
    <system-out>[  FAILED  ] A.Three (5 ms)
</system-out>
  </testcase>
</testsuite>
XML

out=$("$costs" "$work/junit.xml" 2>&1) || fail "exit status $? on a good file: $out"
echo "$out"
grep -q '^3 ctest entries, 40.0 s of waiting summed' <<<"$out" || fail "the entries and their sum"
entries=$(grep -E '^ +[0-9]+\.[0-9]{2}  ' <<<"$out" | awk '{print $NF}' | tr '\n' ' ')
[ "$entries" = "app_tests.1of1 kit_tests.2of2 kit_tests.1of2 " ] || fail "the entries longest first: $entries"
grep -Eq '^ +7\.25  failed +0\.00  kit_tests\.2of2$' <<<"$out" || fail "the failed entry's status"
grep -Eq '^ +2\.50  run +2\.00  kit_tests\.1of2$' <<<"$out" || fail "an entry's tests' CPU summed"
grep -q '^  kit_tests: 2, 9.8 s, 7.2 s, 2.0 s$' <<<"$out" || fail "a program's sum"
grep -q '^3 tests: 9.0 s of CPU, 2.5 s in the test processes, 6.5 s in the programs they started' <<<"$out" ||
  fail "the tests' CPU split"
first=$(grep -A1 'of most CPU:' <<<"$out" | tail -1)
[[ "$first" == *"7.00 s (1.00 + 6.00)  B.Long  [app_tests.1of1]" ]] || fail "the test of most CPU first: $first"

if missing=$("$costs" "$work/none" 2>&1); then fail "a missing file passed"; fi
grep -q "no JUnit file $work/none/Testing/Temporary/ctest-junit.xml" <<<"$missing" || fail "a missing file unnamed: $missing"

[ "$failures" -eq 0 ] && echo "suite-costs: all checks passed"
exit $((failures > 0))
