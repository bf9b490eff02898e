#!/usr/bin/env bash
# Runs every case of cases.txt with the given ventsizer-cli and writes one file
# per case into OUT_DIR: standard output, standard error and the exit status.
#   run_cases.sh CLI OUT_DIR
set -uo pipefail
cli=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
while IFS=$'\t' read -r name args; do
  [[ -z "$name" || "$name" == \#* ]] && continue
  args=${args//@IN@/$here/inputs}
  eval "set -- $args"
  (cd "$here/inputs" && LC_ALL=C.UTF-8 "$cli" "$@") >"$out/$name.stdout" 2>"$out/$name.stderr"
  status=$?
  {
    cat "$out/$name.stdout"
    echo "--- standard error"
    sed "s|$here/inputs|@IN@|g" "$out/$name.stderr"
    echo "--- exit status $status"
  } >"$out/$name.txt"
  rm -f "$out/$name.stdout" "$out/$name.stderr"
done <"$here/cases.txt"
