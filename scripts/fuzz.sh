#!/usr/bin/env bash
# make fuzz: runs the fuzz target of build tree $1 for $2 seconds on $3
# workers (libFuzzer's fork mode), from the seed corpus fuzz/corpus/ and the
# inputs earlier runs of this tree kept in $1/corpus/. Stops at the first
# finding, which it leaves in $1/findings/ and tells how to replay; at the end
# says how many sessions ran and how fast.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1 seconds=$2 jobs=$3
target=$build/fuzz/duvo_fuzz
work=$build/corpus
findings=$build/findings
log=$build/fuzz.log
mkdir -p "$work" "$findings"

echo "fuzz: $seconds s on $jobs workers; log in $log" >&2
status=0
# No session needs a block of 64 MB (the replay tests have the same limit).
"$target" -fork="$jobs" -max_total_time="$seconds" -max_len=1024 -timeout=25 -rss_limit_mb=2560 -malloc_limit_mb=64 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$work" fuzz/corpus >"$log" 2>&1 || status=$?

# The last statistics line of the fork mode:
# "#<executions>: cov: ... exec/s <last job's rate> ... time: <seconds>s ...".
stats=$(grep -aE '^#[0-9]+: cov:' "$log" | tail -n 1 || true)
if [ -n "$stats" ]; then
  runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$stats")
  elapsed=$(sed -E 's/.* time: ([0-9]+)s.*/\1/' <<<"$stats")
  rate=$((runs / (elapsed > 0 ? elapsed : 1)))
  echo "fuzz: $runs sessions in ${elapsed} s on $jobs workers: $rate per second, $((rate / jobs)) per worker" >&2
fi
if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "fuzz: a finding (exit status $status), in $findings:" >&2
  ls -1 "$findings" >&2
  echo "fuzz: replay one with: $target $findings/<file>" >&2
  exit "$status"
fi
