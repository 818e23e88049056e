#!/usr/bin/env bash
# Runs a command on the current X display under a window manager (openbox),
# as the editor runs on a desktop: title bars, a work area, focus given by
# the manager. The manager is started first and stopped when the command ends.
#   with-window-manager.sh COMMAND [ARGS...]
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; wait "$manager" 2>/dev/null || true' EXIT
# Ready once it names itself on the root window.
for _ in $(seq 200); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  kill -0 "$manager" 2>/dev/null || { echo "the window manager did not start" >&2; exit 1; }
  sleep 0.05
done
"$@"
