#!/usr/bin/env bash
# scripts/setup prints one line per step and keeps the package tools' output
# in its log; a failing step prints the log's end and fails. The package
# tools are stand-ins on PATH that report two packages missing (and valgrind,
# which only --callgrind asks for) and print fifty lines per call (the
# install fails when FAIL is set); everything is written in a temporary
# folder that goes at the end.
set -uo pipefail
setup=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-setup-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'TOOL'
#!/bin/sh
case "$*" in *qt6-base-dev*|*poppler-utils*|*valgrind*) echo "unknown" ;; *) echo "install ok installed" ;; esac
TOOL
cat >"$work/bin/apt-get" <<'TOOL'
#!/bin/sh
i=0
while [ $i -lt 50 ]; do i=$((i + 1)); echo "Paketzeile $i: $*"; done
if [ "$1" = install ] && [ -n "${FAIL:-}" ]; then echo "E: Paket nicht gefunden"; exit 100; fi
exit 0
TOOL
# As root, so that no sudo is asked for.
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

out=$(PATH="$work/bin:$PATH" LMV_SETUP_LOG="$work/ok.log" "$setup" 2>&1)
rc=$?
echo "$out"
[ "$rc" = 0 ] || fail "exit $rc on success"
[ "$(printf '%s\n' "$out" | wc -l)" -le 5 ] || fail "more than five lines on success"
grep -q "log: $work/ok.log" <<<"$out" || fail "the log's path is not printed"
grep -q Paketzeile <<<"$out" && fail "package output on the terminal"
[ "$(grep -c Paketzeile "$work/ok.log")" = 100 ] || fail "the log lacks the package output"
grep -q valgrind <<<"$out" && fail "valgrind installed without --callgrind"
grep -q "installing 2 packages" <<<"$out" || fail "not the two missing packages"

# valgrind only for the instruction counts (scripts/bench-instructions).
out=$(PATH="$work/bin:$PATH" LMV_SETUP_LOG="$work/callgrind.log" "$setup" --callgrind 2>&1)
rc=$?
echo "$out"
[ "$rc" = 0 ] || fail "exit $rc with --callgrind"
grep -q "installing 3 packages: .*valgrind" <<<"$out" || fail "--callgrind does not install valgrind"
out=$(PATH="$work/bin:$PATH" LMV_SETUP_LOG="$work/unknown.log" "$setup" --valgrind 2>&1)
rc=$?
echo "$out"
[ "$rc" = 2 ] || fail "exit $rc on an unknown option"
grep -q "unknown option --valgrind" <<<"$out" || fail "an unknown option is not named"

out=$(PATH="$work/bin:$PATH" LMV_SETUP_LOG="$work/fail.log" FAIL=1 "$setup" 2>&1)
rc=$?
echo "$out"
[ "$rc" != 0 ] || fail "exit 0 on a failed install"
grep -q "E: Paket nicht gefunden" <<<"$out" || fail "the log's end is not printed on failure"
[ "$(printf '%s\n' "$out" | grep -c Paketzeile)" -le 30 ] || fail "more than the log's end printed"
[ "$failures" = 0 ]
