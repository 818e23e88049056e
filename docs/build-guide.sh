#!/usr/bin/env bash
# Builds the two editions of the user guide from docs/Zentrola.rst with rst2pdf:
# docs/Zentrola.pdf for Linux (the .deb installs it) and docs/Zentrola-Windows.pdf
# (the Windows installer installs it as Zentrola.pdf). Passages of one system
# only are marked in the source with the class "linux" or "windows"
# (".. container:: windows", ".. class:: linux" before a section, or the
# roles :linux:`...` and :windows:`...`); each edition leaves out the other's.
#
#   bash docs/build-guide.sh                      both editions, from the pictures in docs/images
#   bash docs/build-guide.sh --screenshots build  first new pictures of the windows of
#                                                 build/zentrola (and build/zentrola-sim)
#   bash docs/build-guide.sh ... FOLDER           write both into FOLDER instead of docs/
#
# Needs rst2pdf (Debian package rst2pdf); the screenshots need what
# scripts/guide-screenshots.sh lists. The pictures of the Windows editor
# (docs/images/windows-*.png) are taken by scripts/windows/guide-screenshots.sh.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
here=$(dirname "$docs")
out="$docs"
build=""
while [ $# -gt 0 ]; do
  case $1 in
    --screenshots) build=${2:?--screenshots needs the build folder}; shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) out=$1; shift ;;
  esac
done
mkdir -p "$out"
out=$(cd "$out" && pwd)

if [ -n "$build" ]; then
  case $build in /*) ;; *) build="$here/$build" ;; esac
  sim=""
  [ -x "$build/zentrola-sim" ] && sim="$build/zentrola-sim"
  bash "$here/scripts/guide-screenshots.sh" "$build/zentrola" "$docs/images" $sim
fi

rst2pdf=${RST2PDF:-$(command -v rst2pdf || true)}
if [ -z "$rst2pdf" ] || [ ! -x "$rst2pdf" ]; then
  echo "rst2pdf is missing: apt-get install rst2pdf" >&2
  exit 1
fi
# The Python that runs rst2pdf, for the edition wrapper that imports it.
python=$(sed -n '1s/^#! *//p' "$rst2pdf")
[ -x "${python%% *}" ] || python=/usr/bin/python3

log=$(mktemp)
trap 'rm -f "$log"' EXIT
cd "$docs"
# build_edition FILE CLASS: the edition that leaves out the passages of CLASS.
build_edition() {
  local pdf="$out/$1" other=$2
  $python "$docs/rst2pdf-edition.py" --stylesheets=zentrola-guide.yaml --language=es --compressed \
    --strip-elements-with-class="$other" Zentrola.rst -o "$pdf.tmp" 2>"$log" ||
    { cat "$log" >&2; rm -f "$pdf.tmp"; exit 1; }
  # rst2pdf reports a missing picture or a broken directive (or a reference
  # into the other system's passages) and still writes a PDF.
  if grep -E '\[(ERROR|CRITICAL)\]|\((ERROR|SEVERE)/' "$log" >&2; then
    rm -f "$pdf.tmp"
    exit 1
  fi
  mv "$pdf.tmp" "$pdf"
  echo "$pdf"
}
build_edition Zentrola.pdf windows
build_edition Zentrola-Windows.pdf linux
