#!/usr/bin/env bash
# The shipped lists and place facts, made again from the pinned public data, are byte for byte
# the committed ones. The builder checks as it goes that every ZIP has the same city and state
# in both ZIP sources, that it lies in its area code's state, that every time zone is American
# or Pacific, and that every fictional phone is valid to libphonenumber; for France, Germany and
# Australia, that every number of each fiction block is valid, of its type and written as
# libphonenumber writes it.
# Usage: RebuildTest.sh (after scripts/lib/npm-tools tools/wordlists)
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
node "$root/tools/wordlists/build.js" "$out" >/dev/null
cd "$out"
for file in *.txt */*.txt; do
  cmp "$file" "$root/wordlists/$file" ||
    { echo "FAIL: $file differs from what its sources give" >&2; exit 1; }
done
echo "passed: $(ls *.txt */*.txt | wc -l) files as their sources give them"
