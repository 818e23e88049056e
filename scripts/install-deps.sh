#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent; run as root.
#   install-deps.sh           everything: Linux build, tests, Windows build
#   install-deps.sh windows   only what the Windows cross build needs
# wx3.2-i18n carries the toolkit's Spanish catalogue (wxstd-3.2.mo), which
# makes its dialogs Spanish whatever the system's language (the Windows build
# carries it in the editor). openbox is the window manager some GUI tests run
# under; xdotool, imagemagick and x11-utils drive and picture the windows for
# the guide's screenshots. rst2pdf and poppler-utils build the two editions of
# the guide and read their text back (a test); python3 runs the helper scripts
# (scripts/*.py).
set -euo pipefail
WINDOWS_PACKAGES=(
  cmake make ninja-build dpkg-dev googletest wx3.2-i18n
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev
  nsis wine wine64
  fonts-wine fonts-liberation libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1
)
PACKAGES=(
  cmake g++ make ninja-build pkg-config dpkg-dev
  libwxgtk3.2-dev
  libgtest-dev googletest
  xvfb xauth x11-utils imagemagick xdotool openbox
  xdg-utils rst2pdf poppler-utils python3
  clang-14 libclang-rt-14-dev clang-format
  "${WINDOWS_PACKAGES[@]}"
  lirc-compat-remotes ir-keytable
)
if [ "${1:-}" = windows ]; then
  PACKAGES=("${WINDOWS_PACKAGES[@]}")
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
