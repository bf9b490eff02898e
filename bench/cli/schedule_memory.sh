#!/usr/bin/env bash
# The schedule command's peak memory against the number of rooms: generates
# room files of varied rooms (the schedule benchmark's kind) and runs
# ventsizer-cli schedule on each, to a file and to standard output, printing
# the maximum resident set size and the time each run took.
#   schedule_memory.sh CLI [ROOMS...]      (default 10000 200000)
set -euo pipefail
cli=$1
shift
counts=("$@")
[[ ${#counts[@]} -eq 0 ]] && counts=(10000 200000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%8s  %-8s  %12s  %8s\n' rooms output max_rss_kib seconds
for n in "${counts[@]}"; do
  awk -v n="$n" 'BEGIN {
    split("220V 50Hz,220V 60Hz,230V 50Hz", supply, ",")
    printf "room,persons,airflow_per_person,total_air,supply_pressure,"
    print "room_temp,room_rh,outdoor_temp,outdoor_rh,power_supply"
    for (i = 0; i < n; i++) {
      if (i % 2) air = (2 + i % 60) "," (15 + i % 20) ","; else air = ",," (100 + (i * 37) % 3000)
      printf "Room %d,%s,%d,%s,%d,%d,%d,%s\n", i, air, (i * 13) % 250, 20 + (i % 8) * 0.5, 40 + i % 20,
             i % 45 - 10, 50 + i % 40, supply[i % 3 + 1]
    }
  }' >"$work/rooms.csv"
  for output in file stdout; do
    if [[ $output == file ]]; then
      /usr/bin/time -f '%M %e' -o "$work/time" "$cli" schedule "$work/rooms.csv" --out "$work/schedule.csv"
    else
      /usr/bin/time -f '%M %e' -o "$work/time" "$cli" schedule "$work/rooms.csv" >/dev/null
    fi
    read -r rss seconds <"$work/time"
    printf '%8d  %-8s  %12d  %8s\n' "$n" "$output" "$rss" "$seconds"
  done
done
