#!/usr/bin/env bash
# The shipped lists and place facts, made again from the pinned public data, are byte for byte
# the committed ones. The builder checks as it goes that every ZIP has the same city and state
# in both ZIP sources, that it lies in its area code's state, that every time zone is American
# or Pacific, and that every fictional phone is valid to libphonenumber.
# Usage: RebuildTest.sh (after scripts/lib/npm-tools tools/wordlists)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
node "$root/tools/wordlists/build.js" "$out" >/dev/null
for file in "$out"/*.txt; do
  cmp "$file" "$root/wordlists/$(basename "$file")" ||
    { echo "FAIL: $(basename "$file") differs from what its sources give" >&2; exit 1; }
done
echo "passed: $(ls "$out" | wc -l) files as their sources give them"
