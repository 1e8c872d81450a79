# Driving the Linux program's main window from outside in an X server, with xdotool and xclip.
source "$(dirname "${BASH_SOURCE[0]}")/control-centres.sh"

# XClick WINDOW X Y: a left click at (X, Y) of the window.
XClick() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# XClickControl WINDOW FORM CONTROL: a left click at the centre of the form's control.
XClickControl() {
  local x y
  read -r x y < <(ControlCentre "$2" "$3")
  XClick "$1" "$x" "$y"
}

# XIdentity WINDOW: presses "Create Male Info", then copies the whole box through the
# clipboard and prints it; fails when nothing reaches the clipboard.
XIdentity() {
  XClickControl "$1" TFORM1 Button1 # Create Male Info
  XClickControl "$1" TFORM1 Memo1   # into the box
  xdotool key --window "$1" ctrl+a ctrl+c
  sleep 0.3
  timeout 5 xclip -selection clipboard -o
}

# XExit WINDOW PID: presses "Exit" and waits up to 10 seconds for the program, started in the
# background as PID, to end; returns its exit code (124: it did not).
XExit() {
  XClickControl "$1" TFORM1 Button5 # Exit
  timeout 10 tail --pid="$2" -f /dev/null || return 124
  local status=0
  wait "$2" || status=$?
  return "$status"
}
