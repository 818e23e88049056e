#!/usr/bin/env bash
# Creates the Wine prefix the Windows tests run in (64-bit, no Mono or Gecko,
# no menu entries written into this machine's desktop), once.
#   wine-prefix.sh DIR
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
test -d "$WINEPREFIX/drive_c/windows/system32"
