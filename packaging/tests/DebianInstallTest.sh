#!/usr/bin/env bash
# Installs the Debian packages as a user would, into a clean Debian 12 root: apt-get install of
# the .debs, varnex-batch against the installed word lists, the Python module giving the same
# people and found by pytest, varnex started from its desktop
# entry's Exec and Path and driven in the X server (a generated identity read back from the
# clipboard), then a purge that must leave the root as it was.
# Usage (as root, under an X server that accepts any client, e.g.
#   xvfb-run -a -s "-ac -screen 0 1024x768x24"):
#   DebianInstallTest.sh varnex_VERSION_ARCH.deb python3-varnex_VERSION_ARCH.deb
# The root is kept in build/debian-root between runs: the purge puts it back as it was.
set -euo pipefail
deb=$(realpath "$1")
python_deb=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/../../shell/tests/x-windows.sh"
root=$(realpath -m "$here/../../build/debian-root")

Fail() { echo "FAIL: $*" >&2; exit 1; }
InRoot() { timeout 600 chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 "$@"; }
# Apt: what it says is shown only when it fails (a root without init or /proc makes it chatty).
Apt() {
  local log
  log=$(mktemp)
  InRoot apt-get -y -q "$@" >"$log" 2>&1 || { cat "$log"; rm "$log"; return 1; }
  rm "$log"
}

if [[ ! -x $root/usr/bin/apt-get ]]; then
  rm -rf "$root"
  # The machine's own Debian sources, so that the root sees the same Debian 12 (mmdebstrap's
  # default mirror where it has none); systemd as init and the D-Bus system bus, with what
  # they recommend, as on every installed system.
  sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources; do
    [[ -s $file ]] && sources+=("$file")
  done
  timeout 600 mmdebstrap --variant=minbase --include=systemd-sysv,dbus \
    --aptopt='APT::Install-Recommends "true"' --quiet bookworm "$root" "${sources[@]}"
fi
export DEBIAN_FRONTEND=noninteractive
for name in python3-varnex varnex; do
  if InRoot dpkg-query -W "$name" >/dev/null 2>&1; then Apt purge --autoremove "$name"; fi
done
Apt update

# What the root holds before: every path outside the package manager's own caches and logs.
Snapshot() {
  (cd "$root" && find . -xdev \( -path ./var/cache -o -path ./var/lib/apt/lists -o -path ./var/log \
    -o -path ./tmp -o -path ./proc -o -path ./dev -o -path ./run \) -prune -o -print | sort)
}
before=$(Snapshot)
packages_before=$(InRoot dpkg-query -W -f '${Package}\n' | sort)

cp "$deb" "$python_deb" "$root/tmp/"
Apt install "./tmp/$(basename "$deb")" "./tmp/$(basename "$python_deb")" ||
  Fail "apt-get install of the packages failed"
rm "$root/tmp/$(basename "$deb")" "$root/tmp/$(basename "$python_deb")"

# varnex-batch in a folder without lists reads the installed ones, and says so.
csv=$(InRoot sh -c 'cd /root && varnex-batch -n 3 --seed 7 --no-progress' 2>"$root/tmp/stderr") ||
  Fail "varnex-batch did not run: $(cat "$root/tmp/stderr")"
grep -qx 'varnex-batch: word lists from /usr/share/varnex/wordlists' "$root/tmp/stderr" ||
  Fail "varnex-batch did not name the installed lists: $(cat "$root/tmp/stderr")"
rm "$root/tmp/stderr"
python3 - "$csv" "$root/usr/share/varnex/wordlists/males.txt" \
  "$root/usr/share/varnex/wordlists/females.txt" <<'PY' || Fail "varnex-batch's CSV is wrong"
import csv, io, sys
rows = list(csv.DictReader(io.StringIO(sys.argv[1])))
names = set()
for path in sys.argv[2:]:
    names.update(open(path, encoding="utf-8").read().splitlines())
assert len(rows) == 3, rows
assert all(row["first_name"] in names for row in rows), rows
PY
# The module in a folder without lists reads its installed ones: the same people as
# varnex-batch, and pytest would find its plugin.
InRoot sh -c 'cd /root && exec python3 - "$1"' sh "$csv" <<'PY' || Fail "the Python module is wrong"
import csv, io, sys
from importlib.metadata import entry_points
import varnex
rows = list(csv.DictReader(io.StringIO(sys.argv[1])))
people = [{k: str(getattr(p, k)) for k in rows[0]} for p in varnex.Generator(seed=7).people(3)]
assert people == rows, (people, rows)
assert [e.value for e in entry_points(group="pytest11") if e.name == "varnex"] == \
    ["varnex.pytest_plugin"]
PY
# The countries' installed lists: varnex-batch --country and the module's country= agree.
InRoot sh -c 'cd /root && varnex-batch --country FR -n 5 --seed 3 --fields all --as-of 2026-06-15 --no-progress -f jsonl' \
  >"$root/tmp/fr.jsonl" || Fail "varnex-batch --country FR did not run"
InRoot sh -c 'cd /root && exec python3 - "$1"' sh "$(cat "$root/tmp/fr.jsonl")" <<'PY' || Fail "France's installed lists are wrong"
import json, sys
import varnex
rows = [json.loads(line) for line in sys.argv[1].splitlines()]
assert all(row["country"] == "FR" and row["ssn"] is None for row in rows), rows
people = varnex.Generator(country="fr", seed=3, as_of="2026-06-15").people(5)
assert [p.email for p in people] == [row["email"] for row in rows]
assert varnex.Generator(country="de", seed=3).person(0).country == "DE"
assert [varnex.Generator(country=c, seed=3).person(0).country for c in ("it", "au", "in", "ch")] \
    == ["IT", "AU", "IN", "CH"]
PY
rm "$root/tmp/fr.jsonl"
for page in varnex varnex-batch; do
  [[ -f $root/usr/share/man/man1/$page.1.gz ]] || Fail "no manual page $page(1)"
done

# The menu's way of starting it: Exec in the folder named by Path.
entry="$root/usr/share/applications/org.varnex.Varnex.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
folder=$(sed -n 's/^Path=//p' "$entry")
[[ -f $root$folder/males.txt ]] || Fail "Path '$folder' holds no word lists"
[[ -f $root/usr/share/icons/hicolor/256x256/apps/org.varnex.Varnex.png ]] || Fail "no icon"
chroot "$root" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 \
  sh -c 'cd "$1" && exec $2' sh "$folder" "$exec_line" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnex v3\.0$' | head -n 1) ||
  Fail "no window titled 'Varnex v3.0'"
text=$(XIdentity "$window") || Fail "nothing on the clipboard"
echo "$text"
first=${text%% *}
tr -d '\r' <"$root$folder/males.txt" | grep -qxF -- "$first" || Fail "'$first' is not in males.txt"
[[ $(wc -l <<<"$text") -eq 7 ]] || Fail "the box does not hold seven lines"
status=0
XExit "$window" "$pid" || status=$?
trap - EXIT
[[ $status -eq 0 ]] || Fail "Exit ended the program with $status (124: it did not end)"

Apt purge --autoremove python3-varnex varnex || Fail "purge failed"
left=$(diff <(echo "$packages_before") <(InRoot dpkg-query -W -f '${Package}\n' | sort)) ||
  Fail "the purge left packages behind or took some:
$left"
left=$(diff <(echo "$before") <(Snapshot)) || Fail "the purge left files behind or took some:
$left"
echo "passed"
