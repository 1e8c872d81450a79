#!/usr/bin/env bash
# Installs Varnex under Wine as a user would, silently: checks the installed files, the Start
# menu shortcut's target and working folder (read through the shell's own IShellLink), the
# uninstall entry under Apps; starts the installed program from the shortcut's folder and
# reads a generated identity back; runs the installed varnex-batch.exe; then uninstalls and
# checks that nothing is left. Every step has a timeout.
# Usage (under an X server, with WINEPREFIX prepared):
#   InstallerTest.sh SETUP.exe shortcut_info.exe window_text.exe
set -euo pipefail
setup=$(realpath "$1")
shortcut_info=$(realpath "$2")
WINE_WINDOW_TEXT=$(realpath "$3")
here=$(dirname "$(realpath "$0")")
source "$here/../../../scripts/lib/wine-windows.sh"
wordlists="$here/../../../wordlists"
wine=/usr/lib/wine/wine64
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Varnex'

Fail() { echo "FAIL: $*" >&2; exit 1; }
Win() { timeout 60 "$wine" "$@" | tr -d '\r'; }
UnixPath() { Win winepath -u "$1"; }

programs=$(UnixPath "$(Win cmd /c echo '%LOCALAPPDATA%')\\Programs\\Varnex")
shortcut_file="$(Win cmd /c echo '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs\\Varnex.lnk"
menu=$(dirname "$(UnixPath "$shortcut_file")")
# What an earlier run that failed may have left in the test prefix.
rm -rf "$programs" "$menu/Varnex.lnk"
# The known folder for programs installed per user: Windows' own, and not Varnex's to remove.
mkdir -p "$(dirname "$programs")"
Win reg delete "$key" /f >/dev/null 2>&1 || true

# The files of drive C: outside Windows' own folder and the temporary folders.
drive_c=$(UnixPath 'C:\')
Snapshot() {
  (cd "$drive_c" && find . \( -path ./windows -o -path './users/*/Temp' \) -prune -o -print | sort)
}
before=$(Snapshot)

timeout 120 "$wine" "$setup" /S || Fail "the silent install failed"

for file in varnex.exe varnex-batch.exe uninstall.exe LICENSE.txt WORDLIST-SOURCES.md; do
  [[ -f $programs/$file ]] || Fail "no $file in $programs"
done
for list in males females last cities areas streets domains dom_exts places country fr/country \
  fr/places de/country de/places it/places au/country in/places ch/country; do
  cmp -s "$wordlists/$list.txt" "$programs/wordlists/$list.txt" || Fail "wordlists\\$list.txt differs"
done

[[ -f $menu/Varnex.lnk ]] || Fail "no Start menu shortcut Varnex"
mapfile -t shortcut < <(Win "$shortcut_info" "$shortcut_file")
((${#shortcut[@]} == 2)) || Fail "shortcut_info could not read the shortcut"
[[ $(UnixPath "${shortcut[0]}") == "$programs/varnex.exe" ]] || Fail "shortcut target '${shortcut[0]}'"
folder=$(UnixPath "${shortcut[1]}")
[[ $folder == "$programs/wordlists" ]] || Fail "shortcut working folder '${shortcut[1]}'"

entry=$(Win reg query "$key") || Fail "no uninstall entry"
echo "$entry"
for value in 'DisplayName REG_SZ Varnex' 'DisplayVersion REG_SZ 3.0.0.12' \
  'Publisher REG_SZ The Varnex project' 'NoModify REG_DWORD 0x1'; do
  read -r name type data <<<"$value"
  grep -Eq "^ +$name +$type +$data\$" <<<"$entry" || Fail "uninstall entry lacks $value"
done
grep -Eq '^ +DisplayIcon +REG_SZ +.*\\varnex\.exe,0$' <<<"$entry" || Fail "no DisplayIcon"
grep -Eq '^ +UninstallString +REG_SZ +".*\\uninstall\.exe"$' <<<"$entry" || Fail "no UninstallString"

# The installed varnex-batch.exe, started in a folder without lists, reads the installed ones.
rows=$(cd "$WINEPREFIX" && timeout 60 "$wine" "$programs/varnex-batch.exe" -n 3 --seed 7 \
  --no-progress | tr -d '\r' | wc -l)
[[ $rows -eq 4 ]] || Fail "varnex-batch.exe wrote $rows lines, not a header and 3 people"
# --country: the installed folder of that country.
countries=$(cd "$WINEPREFIX" && timeout 60 "$wine" "$programs/varnex-batch.exe" --country de -n 3 \
  --fields country --no-header --no-progress | tr -d '\r' | sort -u)
[[ $countries == DE ]] || Fail "varnex-batch.exe --country de wrote '$countries'"

# The program as the shortcut starts it: in the word-list folder.
WineMaleIdentityIn "$folder" "$programs/varnex.exe" || Fail "the installed varnex.exe, as above"

# The uninstaller runs a copy of itself from the temporary folder and returns at once: wait
# for its last step, the uninstall entry's removal. A list the user added stays, with the
# folders that hold it.
echo "Mine" >"$programs/wordlists/mine.txt"
timeout 60 "$wine" "$programs/uninstall.exe" /S || Fail "the silent uninstall failed"
for _ in $(seq 1 100); do
  Win reg query "$key" >/dev/null 2>&1 || break
  sleep 0.2
done
left=$(cd "$programs" && find . | sort | tr '\n' ' ')
[[ $left == ". ./wordlists ./wordlists/mine.txt " ]] || Fail "the uninstall left or took: $left"
rm -r "$programs"
[[ ! -e $menu/Varnex.lnk ]] || Fail "the uninstall left the shortcut"
left=$(diff <(echo "$before") <(Snapshot)) || Fail "the uninstall left files behind:
$left"
if Win reg query "$key" >/dev/null 2>&1; then Fail "the uninstall left the uninstall entry"; fi
echo "passed"
