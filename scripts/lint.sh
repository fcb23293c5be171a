#!/usr/bin/env bash
# Runs clang-tidy with the tree's .clang-tidy over the project's sources,
# using the compile commands of the given build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/asan}
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'hosts/*.cpp')
clang-tidy -p "$build" --quiet "${files[@]}"
