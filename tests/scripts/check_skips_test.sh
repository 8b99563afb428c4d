#!/usr/bin/env bash
# scripts/check-skips reads what ctest records of a run (its JUnit file): a
# skip whose reason is on the list passes, one for another reason, without
# a message, or whose output holds no reason at all fails and is named; a
# run without skips passes. The runs are real ctest runs of a small project
# whose tests print what GoogleTest prints and skip as gtest_discover_tests
# makes them skip (its skip expression), written in a temporary folder that
# goes at the end. The projects are configured with the build's own generator
# and its build program (Ninja, which scripts/setup installs; CMake's default,
# Unix Makefiles, needs make, which a fresh machine does not have).
#
#   check_skips_test.sh <scripts/check-skips> <cmake> <ctest> <generator> <build program>
set -uo pipefail
check=$1
cmake=$2
ctest=$3
generator=$4
make_program=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-skips-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf '# a comment\nthis machine has no /dev/full\nno "x" & <y> here\n' >"$work/reasons.txt"

# A test process as GoogleTest prints it: fake_test NAME passed | skip
# [message lines...] | silent | bare | noisy MESSAGE. "silent" is
# GTEST_SKIP() without a message; "bare" shows only GoogleTest's closing
# list of skipped tests, no skip message (the output ctest kept of
# FileMessages.AReadOnlyMediumIsNamed on a fresh root, which it listed as
# skipped); "noisy" prints 400 KB before its skip.
cat >"$work/fake_test" <<'EOF'
#!/usr/bin/env bash
name=$1 mode=$2
shift 2
echo "Note: Google Test filter = $name"
echo "[ RUN      ] $name"
case $mode in
  passed) echo "[       OK ] $name (0 ms)" ;;
  skip | silent | noisy)
    [ "$mode" = noisy ] && for ((i = 0; i < 8000; ++i)); do printf '%049d\n' "$i"; done
    echo "/src/tests/x_test.cpp:12: Skipped"
    if [ "$mode" = silent ]; then echo; else printf '%s\n' "$@"; fi
    echo "[  SKIPPED ] $name (0 ms)" ;;
esac
if [ "$mode" != passed ]; then
  echo "[  SKIPPED ] 1 test, listed below:"
  echo "[  SKIPPED ] $name"
fi
EOF
chmod +x "$work/fake_test"

# A shard of a test program as GoogleTest prints it: many tests in one
# process that passes: fake_shard TEST=passed | TEST=noisy (100 KB of
# output) | TEST=skip=MESSAGE |
# TEST=hidden (named in the closing list of skips only, as when the middle of
# a long output was cut).
cat >"$work/fake_shard" <<'SHARD'
#!/usr/bin/env bash
skipped=()
for spec in "$@"; do
  name=${spec%%=*} rest=${spec#*=}
  echo "[ RUN      ] $name"
  case $rest in
    passed) echo "[       OK ] $name (0 ms)" ;;
    noisy)
      for ((i = 0; i < 2000; ++i)); do printf '%049d\n' "$i"; done
      echo "[       OK ] $name (0 ms)" ;;
    hidden) echo "[  SKIPPED ] $name (0 ms)"; skipped+=("$name") ;;
    skip=*)
      echo "/src/tests/x_test.cpp:12: Skipped"
      echo "${rest#skip=}"
      echo "[  SKIPPED ] $name (0 ms)"
      skipped+=("$name") ;;
  esac
done
echo "[  PASSED  ] $(($# - ${#skipped[@]})) tests."
if ((${#skipped[@]})); then
  echo "[  SKIPPED ] ${#skipped[@]} tests, listed below:"
  printf '[  SKIPPED ] %s\n' "${skipped[@]}"
fi
SHARD
chmod +x "$work/fake_shard"

# run NAME TEST...: a project of the tests "name:mode[:message]..." run by
# ctest as scripts/test runs it, then check-skips on it; $out, $rc, and
# $listed (ctest's own output).
run() {
  local dir="$work/$1" spec name rest
  shift
  mkdir -p "$dir/src"
  {
    echo "cmake_minimum_required(VERSION 3.20)"
    echo "project(skips NONE)"
    echo "enable_testing()"
    for spec in "$@"; do
      name=${spec%%:*}
      rest=${spec#*:}
      case $rest in
        returncode)  # a skip return code, no output
          echo "add_test(NAME $name COMMAND sh -c \"exit 77\")"
          echo "set_tests_properties($name PROPERTIES SKIP_RETURN_CODE 77)" ;;
        shard:*)  # a shard: its tests TEST=... separated by ":"
          printf 'add_test(NAME %s COMMAND %s/fake_shard' "$name" "$work"
          local IFS=:
          for part in ${rest#shard:}; do printf ' [=[%s]=]' "$part"; done
          unset IFS
          echo ")" ;;
        disabled)
          echo "add_test(NAME $name COMMAND $work/fake_test $name passed)"
          echo "set_tests_properties($name PROPERTIES DISABLED TRUE)" ;;
        *)
          printf 'add_test(NAME %s COMMAND %s/fake_test %s' "$name" "$work" "$name"
          local IFS=:
          for part in $rest; do printf ' [=[%s]=]' "$part"; done
          unset IFS
          echo ")"
          echo "set_tests_properties($name PROPERTIES SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\")" ;;
      esac
    done
  } >"$dir/src/CMakeLists.txt"
  local log="$dir/configure.log"
  "$cmake" -S "$dir/src" -B "$dir/build" -G "$generator" -DCMAKE_MAKE_PROGRAM="$make_program" >"$log" 2>&1 ||
    fail "$dir/src does not configure with $generator: $(tail -n 5 "$log")"
  local junit="$dir/build/Testing/Temporary/ctest-junit.xml"
  listed=$(cd "$dir/build" && "$ctest" --output-junit "$junit" --test-output-truncation middle \
    --test-output-size-passed 1048576 --test-output-size-failed 4194304 2>&1)
  out=$(LMV_SKIP_REASONS="$work/reasons.txt" "$check" "$dir/build" 2>&1)
  rc=$?
}

run named A.Passes:passed B.NoFullDevice:skip:"this machine has no /dev/full" \
  Q.Quoted:skip:'no "x" & <y> here' L.LongOutput:noisy:"this machine has no /dev/full" X.Child:disabled
[ $rc -eq 0 ] || fail "named reasons failed the run: $out"
grep -q "3 skipped tests, each for a named reason" <<<"$out" || fail "no summary of 3 skips: $out"
grep -qF 'Q.Quoted skipped: no "x" & <y> here' <<<"$out" || fail "a reason with quotes and markup not read: $out"
grep -q "L.LongOutput skipped: this machine has no /dev/full" <<<"$out" ||
  fail "the reason after 400 KB of output not read: $out"
grep -q "X.Child is disabled" <<<"$out" || fail "a disabled test not listed: $out"

run unnamed A.Passes:passed C.Untrue:skip:"no /dev/full" D.Silent:silent \
  E.OtherCause:skip:"this machine has no /dev/full (but another cause)" \
  M.TwoLines:skip:"this machine has no /dev/full":"and more" \
  F.AReadOnlyMediumIsNamed:bare G.ReturnCode:returncode
[ $rc -ne 0 ] || fail "reasons not on the list passed: $out"
grep -q "F.AReadOnlyMediumIsNamed (Skipped)" <<<"$listed" || fail "ctest did not list the bare skip: $listed"
grep -q 'C.Untrue was skipped for a reason not in .*"no /dev/full"' <<<"$out" || fail "C.Untrue not named: $out"
grep -q "D.Silent was skipped without a message" <<<"$out" || fail "a skip without a message not named: $out"
grep -q 'E.OtherCause was skipped for a reason not in' <<<"$out" || fail "a reason that only starts as a named one passed: $out"
grep -q 'M.TwoLines was skipped for a reason not in .*"this machine has no /dev/full and more"' <<<"$out" ||
  fail "a reason with a second line passed: $out"
grep -q "F.AReadOnlyMediumIsNamed was skipped, and its output holds no reason (ctest: SKIP_REGULAR_EXPRESSION_MATCHED)" \
  <<<"$out" || fail "a skip that ctest saw without its message passed: $out"
grep -q "G.ReturnCode was skipped, and its output holds no reason (ctest: SKIP_RETURN_CODE=77)" <<<"$out" ||
  fail "a skip by return code passed: $out"
grep -q "6 of 6 skipped tests" <<<"$out" || fail "no count: $out"

# A JUnit file whose own count of skips is not the count read.
junit="$work/unnamed/build/Testing/Temporary/ctest-junit.xml"
sed -i 's/skipped="6"/skipped="7"/' "$junit"
out=$(LMV_SKIP_REASONS="$work/reasons.txt" "$check" "$work/unnamed/build" 2>&1)
[ $? -ne 0 ] && grep -q "counts 7 skipped tests, 6 were read" <<<"$out" || fail "a count that differs passed: $out"

# Shards of a test program: the run passes while every skip inside a shard
# names a listed reason, and fails naming each test inside a shard that
# skipped for another, without a message, or without a message it can find.
run shards "kit_tests.1of2:shard:K.One=noisy:K.NoFull=skip=this machine has no /dev/full:K.Two=passed" \
  "kit_tests.2of2:shard:K.Three=passed:K.Quoted=skip=no \"x\" & <y> here"
[ $rc -eq 0 ] || fail "named reasons inside shards failed the run: $out"
grep -q "K.NoFull (kit_tests.1of2) skipped: this machine has no /dev/full" <<<"$out" ||
  fail "a skip inside a shard not named with its shard: $out"
grep -q "2 skipped tests, each for a named reason" <<<"$out" || fail "no summary of 2 skips inside shards: $out"
run shards-unnamed "app_tests.1of2:shard:P.One=passed:P.Other=skip=no /dev/full:P.Named=skip=this machine has no /dev/full" \
  "app_tests.2of2:shard:P.Two=passed:P.Hidden=hidden:P.Empty=skip="
[ $rc -ne 0 ] || fail "a reason not on the list inside a shard passed: $out"
grep -q 'P.Other (app_tests.1of2) was skipped for a reason not in .*"no /dev/full"' <<<"$out" ||
  fail "a skip inside a shard for another reason not named: $out"
grep -q "P.Hidden (app_tests.2of2) was skipped, and its output holds no reason" <<<"$out" ||
  fail "a skip inside a shard without its message passed: $out"
grep -q "P.Empty (app_tests.2of2) was skipped without a message" <<<"$out" ||
  fail "a skip inside a shard without a message passed: $out"
grep -q "3 of 4 skipped tests" <<<"$out" || fail "no count of the skips inside shards: $out"

run none A.Passes:passed
[ $rc -eq 0 ] || fail "a run without skips failed: $out"
grep -q "0 skipped tests, each for a named reason" <<<"$out" || fail "no summary: $out"

mkdir -p "$work/missing"
out=$(LMV_SKIP_REASONS="$work/reasons.txt" "$check" "$work/missing" 2>&1)
[ $? -ne 0 ] || fail "a run without a JUnit file passed"

[ $failures -eq 0 ] && echo "check-skips: all cases passed"
exit $failures
