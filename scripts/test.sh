#!/usr/bin/env bash
# Builds everything (the game, its tests and its benchmarks) and runs every test; checks the
# installed files and the Debian package; then builds the core again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests there (and, on request, replays each fuzz
# target over a seed corpus that the game itself writes).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-layers.sh
# Line tables are all a failing test's backtrace needs (the package is stripped anyway); full
# debug information would make every compile and link a third slower.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
# The sanitizers' own advice is -O1: their checks stay whole and the instrumented test files
# compile in two thirds of the time they take at -O2, which was the test command's largest cost.
sanitized_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
jobs=$(nproc)
cmake -S . -B build-test -G Ninja "${flags[@]}" -DQUILLMERE_TESTS=ON -DQUILLMERE_BENCH=ON >/dev/null
cmake --build build-test
(cd build-test && ctest --output-on-failure --timeout 300 --parallel "$jobs")
bash scripts/check-install.sh build-test
# The logic grid on a Wayland desktop: the board and its clues in view, the keys on the grid
# (it says so and is skipped where weston or Qt's Wayland platform is missing).
wayland=0
python3 tests/desktop/grid_in_view.py build-test || wayland=$?
if [ "$wayland" -ne 0 ] && [ "$wayland" -ne 77 ]; then exit "$wayland"; fi

# clang 14 crashes on some of the core under the sanitizers, so the fuzz targets are built
# only on request (QUILLMERE_CLANG_FUZZ=1); otherwise gcc builds the
# sanitized tests alone.
if [ "${QUILLMERE_CLANG_FUZZ:-0}" = 1 ] && command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja "${sanitized_flags[@]}" \
    -DQUILLMERE_UI=OFF -DQUILLMERE_FUZZ=ON >/dev/null
else
  echo "the fuzz targets are built with QUILLMERE_CLANG_FUZZ=1; gcc builds the sanitized tests"
  cmake -S . -B build-sanitize -G Ninja "${sanitized_flags[@]}" -DQUILLMERE_UI=OFF \
    -DQUILLMERE_SANITIZE=ON >/dev/null
fi
cmake --build build-sanitize
(cd build-sanitize && ctest --output-on-failure --timeout 300 --parallel "$jobs")

if [ -x build-sanitize/fuzz/make_seeds ]; then
  seeds=$(mktemp -d)
  trap 'rm -rf "$seeds"' EXIT
  build-sanitize/fuzz/make_seeds "$seeds"
  for dir in "$seeds"/*/; do
    target=$(basename "$dir")
    if ! build-sanitize/fuzz/"${target}_fuzz" "$dir"* >"$seeds/$target.log" 2>&1; then
      cat "$seeds/$target.log"
      exit 1
    fi
    echo "fuzz replay: ${target}_fuzz ran $(ls "$dir" | wc -l) seed inputs cleanly"
  done
fi
