#!/usr/bin/env bash
# First checks the layer order of the includes (scripts/check-layers.sh),
# and stops there when an include runs upward; then runs clang-tidy with the
# tree's .clang-tidy over the project's sources, a few files per process on
# every core (or on $JOBS processes), using the compile commands of the given
# build folder. Fails when clang-tidy could not process a file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
bash scripts/check-layers.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
git ls-files -- 'src/*.cpp' 'hosts/*.cpp' | xargs -P "${JOBS:-$(nproc)}" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>&1 || status=$?
grep -vE '^[0-9]+ warnings( and [0-9]+ errors?)? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' "$log" || true
exit "$status"
