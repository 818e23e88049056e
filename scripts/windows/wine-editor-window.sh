#!/usr/bin/env bash
# Starts the Windows editor under Wine with a program file, waits for its
# window to be drawn, saves a picture of it and closes it.
#   wine-editor-window.sh ZENTROLA_EXE PROGRAM OUT.png
# Needs a display (Xvfb), WINEPREFIX, x11-utils and imagemagick.
set -euo pipefail
exe=$1 program=$2 out=$3
: "${DISPLAY:?a display is needed (xvfb-run)}"
windows_path() { printf 'Z:%s' "$1" | tr / '\\'; }

wine "$exe" "$(windows_path "$program")" >"$out.log" 2>&1 &
editor=$!
trap 'kill $editor 2>/dev/null || true; wait $editor 2>/dev/null || true' EXIT

# The main window: a shown top-level window named after the program (the
# toolkit keeps hidden helper windows of the same name).
shown_window() {
  local id
  for id in $(xwininfo -root -children 2>/dev/null | awk '/"[^"]*Zentrola[^"]*"/ {print $1}'); do
    if xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'; then echo "$id"; return; fi
  done
}
window=
for _ in $(seq 1 600); do
  window=$(shown_window)
  [ -n "$window" ] && break
  kill -0 $editor 2>/dev/null || { echo "the editor ended before showing its window" >&2; cat "$out.log" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no editor window after 60 s" >&2; exit 1; }
xwininfo -id "$window" | grep -E 'xwininfo|Width|Height|Map State' >&2

# Drawn when two pictures in a row are the same and hold more than a few
# colours (a window not yet painted is one plain colour).
previous=
for _ in $(seq 1 100); do
  import -window "$window" "$out.new.png" 2>/dev/null || true
  if [ -s "$out.new.png" ]; then
    colours=$(convert "$out.new.png" -format %k info: 2>/dev/null || echo 0)
    sum=$(md5sum <"$out.new.png")
    if [ "$colours" -gt 16 ] && [ "$sum" = "$previous" ]; then
      mv "$out.new.png" "$out"
      echo "window picture: $out ($colours colours)" >&2
      exit 0
    fi
    previous=$sum
  fi
  sleep 0.3
done
echo "the editor's window never finished drawing" >&2
exit 1
