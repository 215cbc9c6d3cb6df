#!/bin/sh
# Runs a command next to a notification daemon of its own: dunst on a fresh X display (Xvfb),
# inside the session bus that dbus-run-session gives this script.
set -eu
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
dunst_pid=
cleanup() {
  [ -n "$dunst_pid" ] && kill "$dunst_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
DISPLAY=":$(cat "$display_file")"
export DISPLAY
# A daemon the bus starts on demand (dunst's service file) then finds the display too.
dbus-update-activation-environment DISPLAY >/dev/null 2>&1 || true
dunst >/dev/null 2>&1 &
dunst_pid=$!
for _ in $(seq 50); do dunstctl count displayed >/dev/null 2>&1 && break; sleep 0.1; done
"$@"
