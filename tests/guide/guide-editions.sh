#!/usr/bin/env bash
# Each edition of the user guide speaks of its own system only: both are built
# from docs/Zentrola.rst into a private folder, and their text, like that of
# the built copies the packages install (docs/Zentrola.pdf for Linux,
# docs/Zentrola-Windows.pdf for Windows), must hold what the user of that
# system needs and nothing that belongs to the other.
#   guide-editions.sh SOURCE_ROOT
# Needs rst2pdf and pdftotext (poppler-utils).
set -euo pipefail
root=$1
command -v pdftotext >/dev/null || { echo "pdftotext is missing: apt-get install poppler-utils" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$root/docs/build-guide.sh" "$work" >/dev/null

# The text of a PDF on one line, so that a phrase broken over two lines is
# still found.
text() { pdftotext -enc UTF-8 "$1" - | tr -s ' \n\f' '   '; }

# edition|pattern (grep -E, case-sensitive)|must|why
cases='
linux|sudo apt install|yes|installing the package
linux|dialout|yes|the permission to open serial ports
linux|udev|yes|the rule that keeps ModemManager off the port
linux|/dev/ttyUSB0|yes|the name of the port
linux|zentrola-sim|yes|the simulated controller the package installs
linux|Administrador de dispositivos|no|a Windows tool
linux|COM5|no|a Windows port
linux|zentrola-setup|no|the Windows installer
linux|%APPDATA%|no|a Windows folder
windows|zentrola-setup-[0-9.]+\.exe|yes|the installer
windows|zentrola-cli en el PATH del usuario|yes|the installer option that puts zentrola-cli on PATH
windows|Guía de Zentrola|yes|the Start menu entries
windows|Documentos\\Zentrola|yes|where the user''s programs and the examples go
windows|%APPDATA%\\Zentrola|yes|where the library index and the recent files live
windows|Administrador de dispositivos|yes|finding the port
windows|Puertos \(COM y LPT\)|yes|finding the port
windows|Puerto del controlador|yes|choosing the port in the editor
windows|COM5|yes|the name of the port
windows|\bapt\b|no|a Debian tool
windows|sudo|no|a Linux tool
windows|dialout|no|a Linux group
windows|udev|no|a Linux service
windows|/dev/tty|no|a Linux port
windows|zentrola-sim|no|a program the installer does not ship
'
failures=0
check() {
  local label=$1 edition=$2 file=$3 body
  body=$(text "$file")
  while IFS='|' read -r which pattern must why; do
    [ "$which" = "$edition" ] || continue
    if grep -qE -- "$pattern" <<<"$body"; then found=yes; else found=no; fi
    if [ "$found" != "$must" ]; then
      if [ "$must" = yes ]; then
        echo "$label: «$pattern» is missing ($why)" >&2
      else
        echo "$label: «$pattern» is there ($why): $(grep -oE -- ".{0,60}$pattern.{0,60}" <<<"$body" | head -1)" >&2
      fi
      failures=$((failures + 1))
    fi
  done <<<"$cases"
}
check "built Linux edition" linux "$work/Zentrola.pdf"
check "built Windows edition" windows "$work/Zentrola-Windows.pdf"
check "docs/Zentrola.pdf" linux "$root/docs/Zentrola.pdf"
check "docs/Zentrola-Windows.pdf" windows "$root/docs/Zentrola-Windows.pdf"
[ "$failures" -eq 0 ]
