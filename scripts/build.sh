#!/usr/bin/env bash
# Configures and builds into the given folder (default: build). Extra arguments go to cmake.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}; shift || true
case $dir in
  /*) ;;                 # an absolute folder stays as given
  *) dir=$here/$dir ;;   # a relative one is below the project
esac
cmake -S "$here" -B "$dir" -G Ninja "$@"
cmake --build "$dir"
