# Reading and clicking the windows of a program under Wine, from outside. Needs WINE_WINDOW_TEXT
# set to window_text.exe (shell/tests/WindowText.cpp) and an X server. X input reaches Wine's
# windows by the pointer: these click, they do not type.

# WineText ARGS...: what window_text.exe answers (see its usage).
WineText() { timeout 20 /usr/lib/wine/wine64 "$WINE_WINDOW_TEXT" "$@"; }

# WineWaitFor TITLE [CLASS TEXT]: the client area "left top width height" of that window (or
# of its child), once it is shown; fails after 20 seconds.
WineWaitFor() {
  local area
  for _ in $(seq 1 100); do
    if area=$(WineText --client "$@"); then echo "$area"; return 0; fi
    sleep 0.2
  done
  return 1
}

# WineWaitGone TITLE [CLASS TEXT]: until that window (or child) is no longer shown.
WineWaitGone() {
  for _ in $(seq 1 50); do
    WineText --client "$@" >/dev/null || return 0
    sleep 0.2
  done
  return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../../shell/tests/control-centres.sh"

# WineClick AREA X Y: a left click at (X, Y) of a client area from WineWaitFor.
WineClick() {
  local left top
  read -r left top _ <<<"$1"
  xdotool mousemove $((left + $2)) $((top + $3)) click 1
  sleep 0.3
}

# WineClickControl AREA FORM CONTROL: a left click at the centre of the form's control.
WineClickControl() {
  local x y
  read -r x y < <(ControlCentre "$2" "$3")
  WineClick "$1" "$x" "$y"
}

# WineWaitForText TITLE CLASS: the text of that window's child, once it has one; prints
# nothing after 10 seconds.
WineWaitForText() {
  local text
  for _ in $(seq 1 50); do
    text=$(WineText "$@")
    [[ -n $text ]] && break
    sleep 0.2
  done
  printf '%s' "$text"
}

# WineExit AREA PID: presses "Exit" in the main window at AREA and waits up to 20 seconds for
# the program, started in the background as PID, to end; returns its exit code (124: it did not).
WineExit() {
  WineClickControl "$1" TFORM1 Button5 # Exit
  timeout 20 tail --pid="$2" -f /dev/null || return 124
  local status=0
  wait "$2" || status=$?
  return "$status"
}

# WineMaleIdentityIn FOLDER PROGRAM: starts PROGRAM (a varnex.exe) in FOLDER, as a shortcut or
# Explorer would, presses "Create Male Info", prints the box's text and presses "Exit". Fails,
# saying why on standard error, unless the box holds seven lines starting with a first name
# from FOLDER's males.txt and the program ends with exit code 0.
WineMaleIdentityIn() {
  local pid main text status=0
  (cd "$1" && exec /usr/lib/wine/wine64 "$2") &
  pid=$!
  if ! main=$(WineWaitFor "Varnex v3.0"); then
    kill "$pid" 2>/dev/null
    echo "no window titled 'Varnex v3.0'" >&2
    return 1
  fi
  WineClickControl "$main" TFORM1 Button1 # Create Male Info
  text=$(WineWaitForText "Varnex v3.0" Edit)
  printf '%s\n' "$text"
  WineExit "$main" "$pid" || status=$?
  if ((status == 124)); then kill "$pid" 2>/dev/null; fi
  if ! tr -d '\r' <"$1/males.txt" | grep -qxF -- "${text%% *}"; then
    echo "the box does not start with a male name" >&2
    return 1
  fi
  if [[ $(grep -c $'\r' <<<"$text") -ne 6 ]]; then
    echo "the box does not hold seven lines" >&2
    return 1
  fi
  if ((status != 0)); then
    echo "Exit ended the program with $status (124: it did not end)" >&2
    return 1
  fi
}
