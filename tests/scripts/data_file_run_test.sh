#!/usr/bin/env bash
# scripts/data-file-run gives the same findings with a relative build folder
# (LMV_BUILD_DIR) and work folder (LMV_DATA_RUN_DIR) as with absolute ones:
# each run starts in its case's folder, where a relative name meant
# something else. The program is a stand-in that refuses every task with a
# message and leaves nothing; the program data are the build's. Only the
# fixed list of cases runs (count 0). Everything is written in a temporary
# folder that goes at the end.
#
#   data_file_run_test.sh <scripts/data-file-run> <the build's share/lomavera>
set -uo pipefail
script=$1
data=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lmv-data-file-run-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bau/bin" "$work/bau/share"
cp -r "$data" "$work/bau/share/lomavera"
printf '#!/bin/sh\necho "Fehler 9999 Stellvertreter"\nexit 1\n' >"$work/bau/bin/lomavera"
chmod +x "$work/bau/bin/lomavera"

LMV_BUILD_DIR="$work/bau" LMV_DATA_RUN_DIR="$work/absolut" "$script" 0 >"$work/absolut.txt" 2>&1
absolute=$?
(cd "$work" && LMV_BUILD_DIR=bau LMV_DATA_RUN_DIR=relativ "$script" 0 >"$work/relativ.txt" 2>&1)
relative=$?

sed "s#$work/absolut#<Ordner>#g" "$work/absolut.txt" >"$work/a.txt"
sed "s#$work/relativ#<Ordner>#g" "$work/relativ.txt" >"$work/r.txt"
failures=0
if [ "$absolute" != "$relative" ]; then
  echo "FAIL: exit status $absolute with absolute folders, $relative with relative ones"
  failures=1
fi
if ! diff "$work/a.txt" "$work/r.txt"; then
  echo "FAIL: the findings differ (above: < absolute folders, > relative ones)"
  failures=1
fi
# The stand-in ran: the cases it must compute are findings, named by case.
if ! grep -q "^data-file-run: .*: " "$work/a.txt"; then
  echo "FAIL: no case ran:"
  cat "$work/absolut.txt"
  failures=1
fi
[ "$failures" = 0 ] && echo "PASS: the same findings ($(grep -c '^data-file-run: ' "$work/a.txt") lines) with relative and absolute folders"
exit "$failures"
