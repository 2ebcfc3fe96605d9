#!/usr/bin/env bash
# Runs one fuzz target for a fixed number of inputs from a fixed seed, starting from the
# committed seeds alone (what earlier runs found is cleared first), so that every run of the same
# tree tries the same inputs, however fast the machine. Fails on any finding, which is kept in the
# work folder.
# Usage: fixed-runs.sh FUZZER WORK_DIR SEEDS_DIR RUNS SEED
set -euo pipefail
fuzzer=$1
work=$2
seeds=$3
runs=$4
seed=$5
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# The same inputs every time: no reloading of the corpus while it runs (that depends on the
# clock), no guidance from compared values (they include addresses), and addresses the same from
# run to run where the system allows it (setarch -R), for the addresses that reach the coverage.
fixed=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed=(setarch "$(uname -m)" -R)
fi
# The new inputs go to the first folder, the work folder's, never into the committed seeds.
"${fixed[@]}" "$fuzzer" -runs="$runs" -seed="$seed" -reload=0 -use_cmp=0 \
  -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" </dev/null
findings=$(find "$work/findings" -type f | wc -l)
if [ "$findings" -ne 0 ]; then
  echo "fixed-runs.sh: $findings finding(s) in $work/findings" >&2
  exit 1
fi
