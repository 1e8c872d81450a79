#!/usr/bin/env bash
# Drives the real program in a real X server, as a user would: start it in a folder of word
# lists, press "Create Male Info", copy the box's text to the clipboard, open the About
# window and close it with OK, press "Exit".
# Usage (under an X server, e.g. xvfb-run): EndToEndTest.sh PATH/TO/varnex
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/word-lists.sh"
source "$(dirname "$0")/x-windows.sh"
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
cd "$folder"
WriteWordLists

Fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnex v3\.0$' | head -n 1) ||
  Fail "no window titled 'Varnex v3.0'"
xprop -id "$window" WM_CLASS | grep -q '"Varnex"' || Fail "window class is not Varnex"

text=$(XIdentity "$window") || Fail "nothing on the clipboard"
echo "$text"
pattern='^(Adam|Brian) (Smith|Jones)
[1-9][0-9]{3} (Maple Ave|Oak St)
(Springfield, IL 62701|Dayton, OH 45402)

Phone: \((217|937)\) [1-9][0-9]{2}-[1-9][0-9]{3}
E-Mail: [ab](smith|jones)@(mail|post)\.(com|net)
D\.0\.B\. ([1-9]|1[01])/([1-9]|1[0-9]|2[0-8])/(6[5-9]|7[0-9]|8[0-4])$'
[[ $text =~ $pattern ]] || Fail "the box does not hold an identity"

XClickControl "$window" TFORM1 Button4 # About
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^About$' | head -n 1) ||
  Fail "no About window"
XClickControl "$about" TFORM2 BitBtn1 # OK
sleep 0.5
if xdotool search --onlyvisible --name '^About$' >/dev/null; then Fail "OK left the About window open"; fi

status=0
XExit "$window" "$pid" || status=$?
[[ $status -eq 0 ]] || Fail "Exit ended the program with $status (124: it did not end)"
pid=

# Started in a country's folder, the window shows that country's names and places by its own
# seven lines: Italy's city line, and 000 where Italy has no numbers for fiction.
cp -r "$(dirname "$0")/../../wordlists/it" "$folder/it"
cd "$folder/it"
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Varnex v3\.0$' | head -n 1) ||
  Fail "no window in Italy's folder"
text=$(XIdentity "$window") || Fail "nothing on the clipboard in Italy's folder"
mapfile -t lines <<<"${text//$'\r'/}"
tr -d '\r' <males.txt | grep -xF "${lines[0]%% *}" >/dev/null || Fail "'${lines[0]}' is not a name of it/males.txt"
tr -d '\r' <cities.txt | grep -xF "${lines[2]}" >/dev/null || Fail "'${lines[2]}' is not a line of it/cities.txt"
[[ ${lines[2]} =~ ^[0-9]{5}\ .+\ [A-Z]{2}$ ]] || Fail "'${lines[2]}' is not Italy's city line"
[[ ${lines[4]} =~ ^Phone:\ 000\ [1-9][0-9]{2}-[1-9][0-9]{3}$ ]] || Fail "'${lines[4]}'"
status=0
XExit "$window" "$pid" || status=$?
[[ $status -eq 0 ]] || Fail "Exit in Italy's folder ended the program with $status"
