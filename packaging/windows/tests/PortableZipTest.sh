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
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

Fail() { echo "FAIL: $*" >&2; exit 1; }

unzip -q "$zip" -d "$work"
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
[[ $(wc -l <<<"$folder") -eq 1 ]] || Fail "the zip does not hold one folder"
for file in varnex.exe varnex-batch.exe LICENSE.txt males.txt females.txt last.txt cities.txt places.txt \
  areas.txt streets.txt domains.txt dom_exts.txt country.txt fr/country.txt de/places.txt \
  it/places.txt au/country.txt in/places.txt ch/country.txt; do
  [[ -f $folder/$file ]] || Fail "no $file beside the programs"
done

WineMaleIdentityIn "$folder" varnex.exe || Fail "varnex.exe where the zip unpacks, as above"
# Unzipped, the shipped lists are beside varnex-batch.exe: --country finds France's there.
countries=$(cd "$work" && timeout 60 /usr/lib/wine/wine64 "$folder/varnex-batch.exe" --country fr \
  -n 3 --fields country --no-header --no-progress | tr -d '\r' | sort -u)
[[ $countries == FR ]] || Fail "varnex-batch.exe --country fr wrote '$countries'"
echo "passed"
