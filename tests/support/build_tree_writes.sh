#!/usr/bin/env bash
# Catches a test that writes into the build's tests/ folder (the folder ctest
# starts the tests in): "before" lists its files with size and time, "after"
# lists them again and fails, naming each file that is new or changed. The
# build's own files under CMakeFiles/ and the test lists ctest writes while it
# runs (*_tests.cmake) are left out.
#   build_tree_writes.sh before|after <tests folder> <listing file>
set -euo pipefail
export LC_ALL=C
mode=$1 folder=$2 listing=$3

list() {
  (cd "$folder" && find . -path ./CMakeFiles -prune -o -type f ! -name '*_tests.cmake' -printf '%P\t%s\t%T@\n') | sort
}

case "$mode" in
  before)
    mkdir -p "$(dirname "$listing")"
    list >"$listing"
    ;;
  after)
    [ -f "$listing" ] || { echo "build_tree_writes: no listing $listing"; exit 2; }
    changed=$(list | comm -13 "$listing" - | cut -f1)
    if [ -n "$changed" ]; then
      echo "Tests wrote into $folder (a test writes only in its own temporary folder):"
      printf '%s\n' "$changed" | sed 's/^/  /'
      exit 1
    fi
    echo "build_tree_writes: nothing written into $folder"
    ;;
  *) echo "usage: $0 before|after <tests folder> <listing file>" >&2; exit 2 ;;
esac
