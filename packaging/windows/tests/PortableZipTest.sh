#!/usr/bin/env bash
# Unpacks the portable zip as a user would and starts varnex.exe in its folder under Wine: the
# programs stand beside the word lists, so a generated identity comes from the shipped lists;
# then "Exit" and its exit code.
# Usage (under an X server, with WINEPREFIX prepared): PortableZipTest.sh ZIP window_text.exe
set -euo pipefail
zip=$(realpath "$1")
WINE_WINDOW_TEXT=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/../../../scripts/lib/wine-windows.sh"
wine=/usr/lib/wine/wine64
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

Fail() { echo "FAIL: $*" >&2; exit 1; }

unzip -q "$zip" -d "$work"
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
[[ $(wc -l <<<"$folder") -eq 1 ]] || Fail "the zip does not hold one folder"
for file in varnex.exe varnex-batch.exe LICENSE.txt males.txt females.txt last.txt cities.txt \
  areas.txt streets.txt domains.txt dom_exts.txt; do
  [[ -f $folder/$file ]] || Fail "no $file beside the programs"
done

(cd "$folder" && exec "$wine" varnex.exe) &
pid=$!
main=$(WineWaitFor "Varnex v3.0") || Fail "no window titled 'Varnex v3.0'"
WineClick "$main" 68 124 # Create Male Info
text=$(WineWaitForText "Varnex v3.0" Edit)
printf '%s\n' "$text"
tr -d '\r' <"$folder/males.txt" | grep -qxF -- "${text%% *}" || Fail "the box does not start with a male name"
status=0
WineExit "$main" "$pid" || status=$?
pid=
[[ $status -eq 0 ]] || Fail "Exit ended the program with $status (124: it did not end)"
echo "passed"
