#!/usr/bin/env bash
# Pictures of the Windows editor under Wine at 150 % and 200 % scale (the
# prefix's LogPixels at 144 and 192), then back at 100 %:
#   wine-editor-scaled.sh ZENTROLA_EXE PROGRAM OUT_PREFIX
# writes OUT_PREFIX-150.png and OUT_PREFIX-200.png. Each must be drawn, and
# larger than the picture at 100 %: the window and its contents grow.
# Needs what wine-editor-window.sh needs; runs alone (it changes the prefix).
set -euo pipefail
exe=$1 program=$2 out=$3
here=$(cd "$(dirname "$0")" && pwd)
scale() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
}
trap 'scale 96' EXIT
area() { identify -format '%[fx:w*h]' "$1"; }

scale 96
bash "$here/wine-editor-window.sh" "$exe" "$program" "$out-100.png"
for pair in 144:150 192:200; do
  scale "${pair%%:*}"
  bash "$here/wine-editor-window.sh" "$exe" "$program" "$out-${pair##*:}.png"
  if [ "$(area "$out-${pair##*:}.png")" -le "$(area "$out-100.png")" ]; then
    echo "the window at ${pair##*:} % is no larger than at 100 %" >&2
    exit 1
  fi
done
echo "pictures: $out-100.png $out-150.png $out-200.png" >&2
