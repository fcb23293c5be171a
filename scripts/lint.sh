#!/usr/bin/env bash
# Runs clang-tidy with the tree's .clang-tidy over the project's sources, a
# few files per process on every core, using the compile commands of the
# given build folder. Fails when clang-tidy could not process a file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
git ls-files -- 'src/*.cpp' 'hosts/*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1 || status=$?
grep -vE '^[0-9]+ warnings( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' "$log" || true
exit "$status"
