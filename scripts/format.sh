#!/usr/bin/env bash
# Formats every C++ file git knows of with the tree's .clang-format, or, with
# --check, fails naming each file that is not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--check" ]; then
  if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/duvo-format.$$; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/duvo-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
    rm -f /tmp/duvo-format.$$
    echo "run 'make format'" >&2
    exit 1
  fi
  rm -f /tmp/duvo-format.$$
else
  clang-format -i "${files[@]}"
fi
