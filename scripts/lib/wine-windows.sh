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

# WineClick AREA X Y: a left click at (X, Y) of a client area from WineWaitFor.
WineClick() {
  local left top
  read -r left top _ <<<"$1"
  xdotool mousemove $((left + $2)) $((top + $3)) click 1
  sleep 0.3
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
  WineClick "$1" 216 156
  timeout 20 tail --pid="$2" -f /dev/null || return 124
  local status=0
  wait "$2" || status=$?
  return "$status"
}
