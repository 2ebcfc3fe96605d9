#!/usr/bin/env bash
# Runs one fuzz target for a fixed number of inputs from a fixed seed, starting from the
# committed seeds alone (what earlier runs found is cleared first), so that every run of the same
# tree tries the same inputs. Fails on any finding; the finding is kept in the work folder.
# Usage: fixed-runs.sh FUZZER WORK_DIR SEEDS_DIR RUNS SEED
set -euo pipefail
fuzzer=$1
work=$2
seeds=$3
runs=$4
seed=$5
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
# The new inputs go to the first folder, the work folder's, never into the committed seeds.
"$fuzzer" -runs="$runs" -seed="$seed" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" </dev/null
findings=$(find "$work/findings" -type f | wc -l)
if [ "$findings" -ne 0 ]; then
  echo "fixed-runs.sh: $findings finding(s) in $work/findings" >&2
  exit 1
fi
