#!/usr/bin/env bash
# Takes the pictures of the Windows edition of the user guide
# (docs/images/windows-*.png) from the Windows editor drawn by Wine: the main
# window with examples/ejemplo.zolp, its Archivo menu, "Archivo > Puerto del
# controlador ..." with a simulated controller on COM5 of the prefix, and the
# question before a write and its message with no controller attached. Run by
# hand after a change to what they show, and commit the pictures; the tests
# never take them.
#
# Usage: guide-screenshots.sh [BUILD_WINDOWS [BUILD [OUTDIR]]]
#   defaults: build-windows (zentrola.exe), build (the Linux zentrola-sim),
#   docs/images. KEEP_LOG=FILE keeps what the editor wrote under Wine.
# Needs: the Windows cross build (scripts/build-windows.sh), the Linux build's
# zentrola-sim, wine, xvfb (xvfb-run), xauth, x11-utils, xdotool, imagemagick.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)

if [ "${1:-}" != "--inside-xvfb" ]; then
  exe=$(realpath "${1:-$here/build-windows}/zentrola.exe")
  sim=$(realpath "${2:-$here/build}/zentrola-sim")
  outdir=${3:-$here/docs/images}
  [ -f "$exe" ] || { echo "no Windows editor at $exe: run scripts/build-windows.sh first" >&2; exit 1; }
  [ -x "$sim" ] || { echo "no simulator at $sim: build the target zentrola-sim first" >&2; exit 1; }
  for tool in wine xvfb-run xdotool xwininfo import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (bash scripts/install-deps.sh)" >&2; exit 1; }
  done
  mkdir -p "$outdir"
  outdir=$(realpath "$outdir")
  exec xvfb-run -a -s '-screen 0 1600x1200x24' bash "$0" --inside-xvfb "$exe" "$sim" "$outdir"
fi
exe=$2 sim=$3 outdir=$4

work=$(mktemp -d)
sim_pid="" editor_pid=""
finish() {
  [ -n "$editor_pid" ] && kill "$editor_pid" 2>/dev/null
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null
  wait 2>/dev/null || true
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  [ -n "${KEEP_LOG:-}" ] && cp "$work/editor.log" "$KEEP_LOG" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A prefix of its own: no port choice or recent file of an earlier run shows.
bash "$here/scripts/windows/wine-prefix.sh" "$work/prefix"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
# Wine draws the title bars and frames itself, as Windows does, instead of
# leaving them to a window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# The symbols of the title bar buttons (Debian's fonts-wine, not found by
# this Wine on its own).
[ -f /usr/share/wine/fonts/marlett.ttf ] && cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver -w

"$sim" --wine-prefix "$WINEPREFIX" --com COM5 >"$work/sim.log" 2>&1 &
sim_pid=$!

cp "$here/examples/ejemplo.zolp" "$work/ejemplo.zolp"
wine "$exe" "$(printf 'Z:%s' "$work/ejemplo.zolp" | tr / '\\')" >"$work/editor.log" 2>&1 &
editor_pid=$!

# At the resolution of the Linux pictures, without a date: the same window
# gives the same file.
density="-define png:exclude-chunks=date,time -units PixelsPerInch -density 130"

# The first shown window whose title matches, waiting up to 60 s.
shown_window() {
  local id
  for _ in $(seq 1 600); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    kill -0 "$editor_pid" 2>/dev/null || { echo "the editor ended" >&2; cat "$work/editor.log" >&2; exit 1; }
    sleep 0.1
  done
  echo "no window \"$1\" after 60 s" >&2
  exit 1
}

# Saves the window once two pictures in a row are the same and hold more than
# a few colours (a window not yet painted is one plain colour).
save_window() {
  local window=$1 out=$2 previous="" colours sum
  for _ in $(seq 1 100); do
    if import -window "$window" "$work/new.png" 2>/dev/null; then
      colours=$(convert "$work/new.png" -format %k info: 2>/dev/null || echo 0)
      sum=$(md5sum <"$work/new.png")
      if [ "$colours" -gt 16 ] && [ "$sum" = "$previous" ]; then
        convert "$work/new.png" $density "$out"
        echo "$out"
        return
      fi
      previous=$sum
    fi
    sleep 0.3
  done
  echo "the window for $out never finished drawing" >&2
  exit 1
}

main=$(shown_window '^ejemplo.zolp - Zentrola$')
save_window "$main" "$outdir/windows-ventana-principal.png"

# The Archivo menu, open over the top left corner of the main window.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 1
left=$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print $4}')
top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ {print $4}')
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "460x400+$left+$top" +repage $density "$outdir/windows-menu-archivo.png"
echo "$outdir/windows-menu-archivo.png"
xdotool key --clearmodifiers Escape
sleep 0.3
xdotool key --clearmodifiers Escape
sleep 0.3

# Archivo > Puerto del controlador ...
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 0.5
xdotool key --clearmodifiers p
port=$(shown_window '^Puerto del controlador$')
save_window "$port" "$outdir/windows-puerto-del-controlador.png"
xdotool windowfocus --sync "$port"
xdotool key --clearmodifiers Escape
sleep 0.5

# Archivo > Grabar en el controlador with the controller gone: Sí to the
# question, then the message naming the cause. Grabar is counted up from
# Salir (its letter, G, is Guardar's too).
kill "$sim_pid"
wait "$sim_pid" 2>/dev/null || true
sim_pid=""
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+a
sleep 0.5
for _ in 1 2 3 4 5; do xdotool key --clearmodifiers Up; sleep 0.2; done
xdotool key --clearmodifiers Return
question=$(shown_window '^Grabar en el controlador$')
save_window "$question" "$outdir/windows-pregunta-grabar.png"
xdotool windowfocus --sync "$question"
xdotool key --clearmodifiers alt+s
# The progress window comes first, named Zentrola as the message is: the
# message is the next window of that name.
progress=$(shown_window '^Zentrola$')
message=""
for _ in $(seq 1 600); do
  message=$(xdotool search --onlyvisible --name '^Zentrola$' 2>/dev/null | grep -vx "$progress" | head -1 || true)
  [ -n "$message" ] && break
  sleep 0.1
done
message=${message:-$progress}
save_window "$message" "$outdir/windows-mensaje-hardware.png"
xdotool windowfocus --sync "$message"
xdotool key --clearmodifiers Return
