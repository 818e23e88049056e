#!/usr/bin/env bash
# A file opened from the desktop while the Windows editor runs goes to that
# editor: the second start hands the file over and ends, the one window now
# shows the second file, and no second window appears.
#   wine-editor-second-file.sh ZENTROLA_EXE PROGRAM WORK_FOLDER
# Needs a display (Xvfb), WINEPREFIX and x11-utils.
set -euo pipefail
exe=$1 program=$2 work=$3
: "${DISPLAY:?a display is needed (xvfb-run)}"
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }
mkdir -p "$work"
cp "$program" "$work/uno.zolp"
cp "$program" "$work/dos.zolp"

wine "$exe" "$(windows_path "$work/uno.zolp")" >"$work/first.log" 2>&1 &
first=$!
trap 'kill $first 2>/dev/null || true; wait $first 2>/dev/null || true' EXIT

# The names of the shown top-level windows of the editor.
shown_titles() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/"[^"]*Zentrola[^"]*"/ {print $1}'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then
      xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: [^"]*"\(.*\)"$/\1/p'
    fi
  done
}
wait_for_title() {
  for _ in $(seq 1 600); do
    shown_titles | grep -q "$1" && return 0
    kill -0 $first 2>/dev/null || { echo "the first editor ended" >&2; cat "$work/first.log" >&2; exit 1; }
    sleep 0.1
  done
  echo "no window named $1 after 60 s; shown: $(shown_titles | tr '\n' '|')" >&2
  exit 1
}
wait_for_title 'uno\.zolp'

# The second start must hand the file over and end by itself.
if ! timeout 60 wine "$exe" "$(windows_path "$work/dos.zolp")" >"$work/second.log" 2>&1; then
  echo "the second start did not end by itself" >&2; cat "$work/second.log" >&2; exit 1
fi
wait_for_title 'dos\.zolp'
sleep 1
titles=$(shown_titles)
count=$(printf '%s\n' "$titles" | grep -c . || true)
if [ "$count" -ne 1 ]; then
  echo "expected one editor window, found $count: $(printf '%s' "$titles" | tr '\n' '|')" >&2
  exit 1
fi
echo "one window: $titles" >&2
