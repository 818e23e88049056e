#!/usr/bin/env bash
# Runs a command on a display of its own, a virtual screen of the given size,
# optionally under a window manager (openbox) as on a desktop.
#   with-own-display.sh WIDTHxHEIGHT [--window-manager] COMMAND [ARGS...]
# The X server picks a free display number itself (-displayfd), so commands
# started side by side, or just after another server has been stopped, never
# meet on one display. Server and manager are stopped when the command ends.
set -euo pipefail
size=$1; shift
with_manager=no
if [ "${1:-}" = --window-manager ]; then with_manager=yes; shift; fi

work=$(mktemp -d)
server=
manager=
stop() {
  [ -n "$manager" ] && { kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true; }
  [ -n "$server" ] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT TERM

mkfifo "$work/number"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/number" >"$work/server.log" 2>&1 &
server=$!
number=
read -r -t 30 number <"$work/number" || true
if [ -z "$number" ]; then
  echo "the virtual screen did not start:" >&2; cat "$work/server.log" >&2; exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY

if [ "$with_manager" = yes ]; then
  openbox --sm-disable >"$work/manager.log" 2>&1 &
  manager=$!
  # Ready once it names itself on the root window.
  ready=no
  for _ in $(seq 400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then ready=yes; break; fi
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$ready" != yes ]; then
    echo "the window manager did not start on $DISPLAY:" >&2; cat "$work/manager.log" >&2; exit 1
  fi
fi

"$@"
