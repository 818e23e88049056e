#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: each fuzzer briefly over
# its corpus, then the normal build's suite, then the AddressSanitizer +
# UndefinedBehaviorSanitizer build's suite. GUI tests run under Xvfb. Before
# the normal suite it makes the Windows cross build and installer
# (scripts/build-windows.sh), which the normal suite tries under Wine;
# ZENTROLA_WINDOWS_TESTS=0 leaves Windows out. Each stage's time is printed
# at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/install-deps.sh
run_suite() {
  local dir=$1; shift
  bash scripts/build.sh "$dir" "$@"
  (cd "$dir" && xvfb-run -a -s '-screen 0 1600x1200x24' ctest --output-on-failure --timeout 900 -j2)
}
run_asan_suite() {
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    run_suite build-asan -DZENTROLA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
}
times=()
timed() {
  local name=$1 start=$SECONDS; shift
  "$@"
  times+=("$name: $((SECONDS - start)) s")
}
timed fuzzers bash scripts/fuzz.sh --ci
if [ "${ZENTROLA_WINDOWS_TESTS:-1}" = 1 ]; then
  timed windows-build bash scripts/build-windows.sh build-windows
  timed suite run_suite build -DZENTROLA_WINDOWS_BUILD="$here/build-windows"
else
  timed suite run_suite build -DZENTROLA_WINDOWS_BUILD=
fi
timed asan-suite run_asan_suite
printf 'time %s\n' "${times[@]}"
