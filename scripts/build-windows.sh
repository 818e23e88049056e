#!/usr/bin/env bash
# Builds Zentrola for 64-bit Windows on Debian 12 and makes its installer:
#
#   bash scripts/build-windows.sh [BUILD_DIR]     # default build-windows
#
# Run from anywhere, as root (it installs the Debian packages it needs:
# MinGW-w64, MinGW zlib, NSIS, Wine, GoogleTest's sources). wxWidgets for
# Windows is built once per machine from Debian's own source package and
# kept in /var/cache/zentrola (scripts/windows/build-wx-msw.sh). Leaves
# zentrola.exe, zentrola-cli.exe, the test executables and
# zentrola-setup-<version>.exe in BUILD_DIR.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
dir=${1:-build-windows}
case $dir in /*) ;; *) dir=$here/$dir ;; esac

bash scripts/install-deps.sh windows
started=$(date +%s)
wx_prefix=$(bash scripts/windows/build-wx-msw.sh)
echo "wxWidgets for Windows: $wx_prefix ($(( $(date +%s) - started )) s)" >&2

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$here" -B "$dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/scripts/windows/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DwxWidgets_CONFIG_EXECUTABLE="$wx_prefix/bin/wx-config" \
  "${launcher[@]}"
cmake --build "$dir"
ls "$dir"/zentrola-setup-*.exe
