#!/usr/bin/env bash
# Takes the pictures of the user guide (docs/images) from the real windows:
# starts the editor under a private Xvfb with examples/ejemplo.zolp, drives it
# with the keyboard (xdotool) and saves the main window (and each table cut
# out of it), the File menu, the About box, a cell error, the unsaved-changes
# question, the question before a write, a controller failure, the review of a
# program, the preview of an import, the code library and, with the simulated controller, the
# progress window while writing, the message after a cancelled write and the
# progress window while learning.
#
# Usage: guide-screenshots.sh [ZENTROLA [OUTDIR [ZENTROLA_SIM]]]
#   defaults: build/zentrola, docs/images, build/zentrola-sim when present.
# Needs: xvfb (xvfb-run), xauth, x11-utils, xdotool, imagemagick;
# openbox, when installed, draws window frames as on a desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != "--inside-xvfb" ]; then
  exe=$(realpath "${1:-$here/build/zentrola}")
  outdir=${2:-$here/docs/images}
  sim=${3:-}
  if [ -z "$sim" ] && [ -x "$(dirname "$exe")/zentrola-sim" ]; then sim="$(dirname "$exe")/zentrola-sim"; fi
  [ -n "$sim" ] && sim=$(realpath "$sim")
  [ -x "$exe" ] || { echo "no editor at $exe: build the target zentrola first" >&2; exit 1; }
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xauth xdotool imagemagick)" >&2; exit 1; }
  done
  mkdir -p "$outdir"
  outdir=$(realpath "$outdir")
  exec xvfb-run -a -s '-screen 0 1280x1600x24' bash "$0" --inside-xvfb "$exe" "$outdir" "$sim"
fi

exe=$2 outdir=$3 sim=${4:-}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private home and runtime folder: no settings of the user's, and only our
# own simulated controller is announced to the editor's port search.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export NO_AT_BRIDGE=1 GTK_THEME=Adwaita GTK_OVERLAY_SCROLLING=0

cp "$here/examples/ejemplo.zolp" "$work/ejemplo.zolp"
# The same program with a slash in the first label, which Save refuses.
sed 's#XBL1|Luz sala#XBL1|Luz/sala#' "$here/examples/ejemplo.zolp" > "$work/etiqueta.zolp"
# The same program with a macro that calls a NEC command nobody wrote.
# (The example's lines end in a carriage return alone.)
sed 's/\rM3 S2\r/\rM3 S2 N9\r/' "$here/examples/ejemplo.zolp" > "$work/revisar.zolp"
# Codes from another tool, for the import.
cat > "$work/televisor.ir" <<'IR'
Filetype: IR signals file
Version: 1
#
name: Power
type: parsed
protocol: NEC
address: 04 00 00 00
command: 08 00 00 00
#
name: Vol_up
type: parsed
protocol: NEC
address: 04 00 00 00
command: 02 00 00 00
#
name: Input
type: parsed
protocol: NECext
address: 04 F0 00 00
command: 0B 00 00 00
#
name: Mute
type: parsed
protocol: Samsung32
address: 07 00 00 00
command: 0F 00 00 00
IR

have_wm=false
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { have_wm=true; break; }
    sleep 0.1
  done
fi

# The newest visible window whose title is exactly $1 and that is not the
# window $2 (when given), waiting up to 20 seconds.
find_window() {
  local title=$1 other=${2:-} id
  for _ in $(seq 1 200); do
    for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | sort -n -r); do
      if [ "$id" != "$other" ]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  echo "window \"$title\" did not appear" >&2
  return 1
}

focus() {
  if $have_wm; then xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
  else xdotool windowfocus --sync "$1"; fi
  sleep 0.3
}

# Outer rectangle of a window, frame included: prints "WxH+X+Y".
outer_geometry() {
  local id=$1 x y w h l=0 r=0 t=0 b=0 extents
  x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
  y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
  h=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  if [ -n "$extents" ]; then IFS=, read -r l r t b <<<"$extents"; fi
  echo "$((w + l + r))x$((h + t + b))+$((x - l))+$((y - t))"
}

# Pictures carry a resolution at which a window's text matches the guide's.
density="-define png:exclude-chunks=date,time -units PixelsPerInch -density 130"

# Saves the screen's rectangle $2 ("WxH+X+Y") as $1.
shot_area() {
  local file=$1 area=$2
  import -window root "$work/screen.png"
  convert "$work/screen.png" -crop "$area" +repage $density "$outdir/$file"
  echo "$outdir/$file"
}

shot_window() { shot_area "$1" "$(outer_geometry "$2")"; }

# Saves as $1 the editor's progress window (or message), with some of the
# window around it: the smallest visible window of the editor other than the
# main one.
shot_notice() {
  local file=$1 what=$2 notice="" best=0 id w h x y
  for id in $(xdotool search --onlyvisible --pid "$editor" 2>/dev/null); do
    [ "$id" = "$main" ] && continue
    IFS='x+' read -r w h _ _ <<<"$(outer_geometry "$id")"
    if [ "$w" -gt 40 ] && [ "$h" -gt 20 ] && { [ -z "$notice" ] || [ $((w * h)) -lt "$best" ]; }; then
      notice=$id best=$((w * h))
    fi
  done
  if [ -n "$notice" ]; then
    IFS='x+' read -r w h x y <<<"$(outer_geometry "$notice")"
    shot_area "$file" "$((w + 160))x$((h + 120))+$((x - 80))+$((y - 60))"
  else
    echo "the $what did not appear" >&2
  fi
}

start_editor() {
  "$exe" "$@" >"$work/editor.log" 2>&1 & editor=$!
  pids+=("$editor")
  # The title names the program's file: "ejemplo.zolp - Zentrola".
  main=$(find_window ".* - Zentrola")
  sleep 1.5
  focus "$main"
}

stop_editor() {
  kill "$editor" 2>/dev/null || true
  wait "$editor" 2>/dev/null || true
  sleep 0.3
}

# Opens the File menu (F10) and walks $1 entries down; with $2, first $2 menus right.
menu_item() {
  local downs=$1 rights=${2:-0}
  xdotool key F10; sleep 0.5
  for _ in $(seq 1 "$rights"); do xdotool key Right; sleep 0.2; done
  for _ in $(seq 1 "$downs"); do xdotool key Down; sleep 0.1; done
  xdotool key Return
}

# Saves as $1 the part of the main-window picture $2 that shows the table
# whose cells have the background colour $3: from its caption and its row
# buttons above the grid to the grid's last row; $4 more pixels to the right
# (a legend), and at least $7 pixels wide (the row buttons).
# With $5 and $6 (colours of the tables around it) instead, the part between
# those two tables (the white tables have no colour of their own).
crop_table() {
  local file=$1 picture=$2 colour=$3 extra=${4:-0} above=${5:-} below=${6:-} least=${7:-560} w h x y
  local W H bw bh bx by
  IFS='x+' read -r W H _ _ <<<"$(identify -format '%wx%h+0+0' "$picture")"
  box() { convert "$picture" -alpha off -fill black +opaque "$1" -format '%@' info:; }
  if [ -z "$above" ]; then
    IFS='x+' read -r w h x y <<<"$(box "$colour")"
    x=$((x - 40)) y=$((y - 95)) w=$((w + 52 + extra)) h=$((h + 95 + 12))
    w=$((w < least ? least : w))
  else
    IFS='x+' read -r bw bh bx by <<<"$(box "$above")"
    x=$((bx - 40)) y=$((by + bh + 24))
    if [ -n "$below" ]; then
      IFS='x+' read -r _ _ _ h <<<"$(box "$below")"
      h=$((h - 110 - y))
    else
      h=$((H - y - 40))
    fi
    w=$((320 + extra))
  fi
  convert "$picture" -crop "${w}x${h}+${x}+${y}" +repage $density "$outdir/$file"
  echo "$outdir/$file"
}

# 1. The main window with the example program, and each table alone.
start_editor "$work/ejemplo.zolp"
shot_window ventana-principal.png "$main"
full="$outdir/ventana-principal.png"
crop_table tabla-botones.png "$full" "rgb(233,255,230)"
crop_table tabla-macros.png "$full" "rgb(255,229,255)" 230
crop_table tabla-nec.png "$full" "rgb(255,255,211)"
crop_table tabla-crudos.png "$full" "rgb(233,233,255)" 0 "" "" 700
crop_table tabla-serial.png "$full" "rgb(221,255,255)"
crop_table tabla-velocidades.png "$full" "" 0 "rgb(221,255,255)" "rgb(255,255,143)"
crop_table tabla-alias.png "$full" "rgb(255,255,143)" 0 "" "" 700
crop_table tabla-parametros.png "$full" "" 0 "rgb(255,255,143)"

# 2. The File menu, open.
xdotool key F10; sleep 0.8
IFS='x+' read -r w h x y <<<"$(outer_geometry "$main")"
shot_area menu-archivo.png "$((w < 560 ? w : 560))x$((h < 420 ? h : 420))+$x+$y"
xdotool key Escape; sleep 0.3; xdotool key Escape; sleep 0.3

# 3. The About box.
focus "$main"
menu_item "${ZENTROLA_ABOUT_DOWNS:-3}" 3
about=$(find_window "Acerca de Zentrola")
sleep 0.5
shot_window acerca-de.png "$about"
xdotool key Return; sleep 0.3
stop_editor

# 4. A cell that breaks its rule, then the unsaved-changes question.
start_editor "$work/etiqueta.zolp"
xdotool key ctrl+s
message=$(find_window Zentrola "$main")
sleep 0.5
IFS='x+' read -r w h x y <<<"$(outer_geometry "$main")"
IFS='x+' read -r _ dh _ dy <<<"$(outer_geometry "$message")"
shot_area mensaje-sintaxis-ventana.png "$((w < 900 ? w : 900))x$((dy + dh + 12 - y))+$x+$y"
xdotool key Return; sleep 0.5
# The cursor stands on the refused label: type a new one into it.
xdotool type --delay 60 "Luz sala"; xdotool key Return; sleep 0.3
xdotool key ctrl+q
question=$(find_window ATENCION)
sleep 0.5
shot_window pregunta-cambios.png "$question"
xdotool key Escape; sleep 0.3   # Cancelar, the proposed answer: the window stays
stop_editor

# 5. Writing with no controller attached: the question first (its proposed
# answer is No; alt+s answers Sí), then the one message naming the cause.
start_editor "$work/ejemplo.zolp"
menu_item "${ZENTROLA_WRITE_DOWNS:-11}"
question=$(find_window "Grabar en el controlador")
sleep 0.5
shot_window pregunta-grabar.png "$question"
xdotool key alt+s; sleep 0.3
message=$(find_window Zentrola "$main")
sleep 0.5
shot_window mensaje-hardware.png "$message"
xdotool key Return; sleep 0.3
stop_editor

# 6. The review of a program with a broken reference (F7), then the preview
# of an import (Archivo, fourth entry) from a file of another tool.
start_editor "$work/revisar.zolp"
xdotool key F7
# The review is a pane at the foot of the main window.
sleep 1.2
shot_window revisar-programa.png "$main"
xdotool key Escape; sleep 0.3
focus "$main"
menu_item "${ZENTROLA_IMPORT_DOWNS:-4}"
chooser=$(find_window "Importar c.*digos IR")
sleep 0.5
xdotool key ctrl+l; sleep 0.3
xdotool type --delay 30 "$work/televisor.ir"; sleep 0.3
xdotool key Return
preview=$(find_window "Importar c.*digos IR" "$chooser")
sleep 0.8
shot_window importar-codigos.png "$preview"
xdotool key Escape; sleep 0.3
stop_editor

# 6b. The code library (Ctrl+B) over the starter library, searching "tv".
start_editor "$work/ejemplo.zolp"
xdotool key ctrl+b
library=$(find_window "Biblioteca de c.*digos" "$main")
sleep 0.5
xdotool type --delay 60 "tv"
sleep 1
shot_window biblioteca.png "$library"
xdotool key Escape; sleep 0.3
stop_editor

# 6. Writing into the simulated controller: the progress window while it
# erases, counting the seconds; then, at the line rate, Escape cancels the
# write and the message says what the controller holds.
if [ -n "$sim" ]; then
  "$sim" --paced --erase-delay 3000 >"$work/sim.log" 2>&1 & simpid=$!
  pids+=("$simpid")
  for _ in $(seq 1 50); do [ -s "$work/sim.log" ] && break; sleep 0.1; done
  start_editor "$work/ejemplo.zolp"
  menu_item "${ZENTROLA_WRITE_DOWNS:-11}"
  find_window "Grabar en el controlador" >/dev/null
  sleep 0.3
  xdotool key alt+s
  sleep 2.5
  shot_notice progreso-grabando.png "progress window"
  sleep 1.5
  xdotool key Escape
  sleep 1.5
  shot_notice mensaje-cancelado.png "message after the cancel"
  xdotool key alt+n; sleep 0.3
  stop_editor
  kill "$simpid" 2>/dev/null || true
  wait "$simpid" 2>/dev/null || true

  # 7. Learning a NEC command: the notice that says which key to press, then
  # the status bar with what came back.
  "$sim" --learn-delay 5000 >"$work/sim.log" 2>&1 & simpid=$!
  pids+=("$simpid")
  for _ in $(seq 1 50); do [ -s "$work/sim.log" ] && break; sleep 0.1; done
  start_editor "$work/ejemplo.zolp"
  xdotool key ctrl+3; sleep 0.5
  xdotool key ctrl+Home; sleep 0.2
  for _ in 1 2 3 4 5; do xdotool key Right; sleep 0.1; done
  xdotool key space
  sleep 2
  shot_notice progreso-aprender.png "learn progress window"
  sleep 5
  IFS='x+' read -r w h x y <<<"$(outer_geometry "$main")"
  shot_area estado-aprendido.png "${w}x60+$x+$((y + h - 60))"
  stop_editor
  kill "$simpid" 2>/dev/null || true
fi
