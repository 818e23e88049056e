#!/usr/bin/env bash
# Builds the benchmarks (Release, in build-bench) and runs them all under
# Xvfb, then prints every figure as a ratio (or a time) beside its target.
# The machine is shared and noisy: each figure is measured side by side with
# its floor in the same run, so ratios hold where absolute times drift.
# Installs nothing beyond scripts/install-deps.sh. Takes some 3 to 6 minutes.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
bash scripts/install-deps.sh

build="$here/build-bench"
options=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTROLA_BENCH=ON)
cmake -S "$here" -B "$build" --no-warn-unused-cli "${options[@]}" > /dev/null
targets=(bench_make_programs bench_transfer bench_editor bench_editing bench_minimal_frame bench_grid_floor
         bench_editor_startup bench_startup bench_large_files bench_review_import bench_paint_gap bench_library zentrola-cli)
work=$(mktemp -d "${TMPDIR:-/tmp}/zentrola-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building the benchmarks (Release) ..."
if ! cmake --build "$build" --target "${targets[@]}" -j "$(nproc)" > "$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  exit 1
fi
bin="$build/bench"

"$bin/bench_make_programs" reference "$work/referencia.zolp"
if ! cmp -s "$work/referencia.zolp" examples/referencia.zolp; then
  echo "note: examples/referencia.zolp differs from what bench_make_programs writes; measuring the file"
fi
"$bin/bench_make_programs" large "$work/large.zolp" 10000 500
"$bin/bench_make_programs" large "$work/nec2000.zolp" 2000 0
"$bin/bench_make_programs" large "$work/nec10000.zolp" 10000 0

results="$work/results.tsv"
: > "$results"
run() {
  local title=$1; shift
  echo "$title ..."
  local started=$SECONDS status=0
  "$@" > "$work/out.txt" 2> "$work/err.txt" || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then   # 3: it ran, a target was missed
    cat "$work/out.txt" "$work/err.txt"
    echo "benchmark failed: $*" >&2
    exit 1
  fi
  grep '^RESULT' "$work/out.txt" >> "$results" || true
  grep -v '^RESULT' "$work/out.txt" | sed 's/^/    /' || true
  echo "    ($((SECONDS - started)) s)"
}
xvfb=(xvfb-run -a -s '-screen 0 1600x1200x24')

run "1-2. Write and read back the reference program, paced at 9600 8E1 (about 75 s)" \
  "$bin/bench_transfer" examples/referencia.zolp
run "3. Open and save the program of 10 500 rows" \
  "${xvfb[@]}" "$bin/bench_editor" open-save "$work/large.zolp" "$work"
run "6. Repaints of the window while it writes the reference program (erase of 3 s, paced)" \
  "${xvfb[@]}" "$bin/bench_paint_gap" examples/referencia.zolp
run "4. Clicks and edits in a table of 2 000 rows" \
  "${xvfb[@]}" "$bin/bench_editor" click "$work/nec2000.zolp"
run "7. Clicks and edits in a table of 10 000 rows" \
  "${xvfb[@]}" "$bin/bench_editor" click "$work/nec10000.zolp" 7
run "4b. Undo, redo and find in a table of 10 000 rows" \
  "${xvfb[@]}" "$bin/bench_editing"
run "5. Review of 10 000 rows and import of 5 000 signals" \
  "$bin/bench_review_import" "$work"
run "8. Code library: index 9 000 files, search 200 000 codes, one try on the controller" \
  "$bin/bench_library" library/starter
run "6. Start-up and memory" \
  "${xvfb[@]}" "$bin/bench_startup" "$bin/bench_minimal_frame" "$bin/bench_editor_startup" \
  "$bin/bench_grid_floor" "$work/large.zolp"
run "6-7. Large files: zentrola-cli check of 100 MB, the editor with 2 MB and with 50 MB" \
  "${xvfb[@]}" "$bin/bench_large_files" "$build/zentrola-cli" "$bin/bench_editor_startup"

echo
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo
{
  printf 'figure\tmeasured\ttarget\t\tdetail\n'
  cut -f2- "$results"
} | awk -F'\t' '{ printf "%-38s %-9s %-9s %-7s %s\n", $1, $2, $3, $4, $5 }'
missed=$(cut -f5 "$results" | grep -c MISSED || true)
echo
echo "$missed target(s) missed."
