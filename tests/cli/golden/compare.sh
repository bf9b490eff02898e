#!/usr/bin/env bash
# Runs the cases with the built ventsizer-cli and compares every output with
# the one kept in expected/. Prints the differences and fails on any.
#   compare.sh CLI
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
got=$(mktemp -d)
trap 'rm -rf "$got"' EXIT
"$here/run_cases.sh" "$1" "$got"
if diff -ru "$here/expected" "$got"; then
  echo "all $(ls "$got" | wc -l) outputs unchanged"
else
  exit 1
fi
