#!/usr/bin/env bash
# The search's whole-process times, the worst over the budgets, for the performance notes.
#
#   bench/explore/search_worst.sh PROGRAM [BASELINE] [COSTS_FILE...]
#
# For each costs file (designs/costs.txt and designs/player-costs.txt unless given) and each
# figure the search proves (the habitable share, the average and every tenth) it times
# `--best FIGURE --budget B` for B = 10, 20, ..., 300 points and `--frontier 0:300`, one job,
# and prints the worst CPU time (user + system) of the budgets with the budget it came at, the
# frontier's CPU time and the largest resident memory, in seconds and MiB. Given a baseline
# program, each run of it follows the same run of PROGRAM, so that the load of a shared machine
# falls on both alike, and both are printed. Runs from the repository root; needs GNU time.
set -euo pipefail
cd "$(dirname "$0")/../.."

program=$1
baseline=${2:-}
shift $(($# < 2 ? $# : 2))
costs_files=("$@")
((${#costs_files[@]})) || costs_files=(designs/costs.txt designs/player-costs.txt)
figures=(habitable_percent average tenth_1 tenth_2 tenth_3 tenth_4 tenth_5 tenth_6 tenth_7 tenth_8
  tenth_9 tenth_10)
programs=("$program")
[[ -n $baseline ]] && programs+=("$baseline")

# CPU seconds and peak KiB of one run.
timed() {
  /usr/bin/time -f '%U %S %M' "$@" --jobs 1 2>&1 >/dev/null | tail -1 |
    awk '{ printf "%.2f %d\n", $1 + $2, $3 }'
}

printf '%-20s %-18s %-8s %22s %12s %10s\n' costs figure program 'worst --best (budget)' \
  '--frontier' 'peak MiB'
for costs in "${costs_files[@]}"; do
  for figure in "${figures[@]}"; do
    declare -A worst=() at=() peak=() frontier=()
    for budget in $(seq 10 10 300); do
      for p in "${programs[@]}"; do
        read -r cpu kib < <(timed "$p" --costs "$costs" --best "$figure" --budget "$budget")
        if [[ -z ${worst[$p]:-} ]] || (($(echo "$cpu > ${worst[$p]}" | bc))); then
          worst[$p]=$cpu
          at[$p]=$budget
        fi
        ((kib > ${peak[$p]:-0})) && peak[$p]=$kib
      done
    done
    for p in "${programs[@]}"; do
      read -r cpu kib < <(timed "$p" --costs "$costs" --best "$figure" --frontier 0:300)
      frontier[$p]=$cpu
      ((kib > ${peak[$p]:-0})) && peak[$p]=$kib
    done
    for p in "${programs[@]}"; do
      name=program
      [[ $p == "$baseline" ]] && name=baseline
      printf '%-20s %-18s %-8s %15s s (%3s) %10s s %10s\n' "$(basename "$costs")" "$figure" \
        "$name" "${worst[$p]}" "${at[$p]}" "${frontier[$p]}" "$((peak[$p] / 1024))"
    done
    unset worst at peak frontier
  done
done
