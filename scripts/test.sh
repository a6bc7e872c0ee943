#!/usr/bin/env bash
# Builds everything (the game, its tests and its benchmarks) and runs every test; checks the
# installed files and the Debian package; then builds the core again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs its tests there, and replays each fuzz target over a seed
# corpus that the game itself writes.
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

# The sanitized build also builds and replays the fuzz targets, with clang-16: Debian 12's
# default clang 14 crashes compiling the core under the fuzzing flags. Without clang-16 (or
# with QUILLMERE_FUZZ=0), gcc builds the sanitized tests alone.
fuzz_cxx=clang++-16
if [ "${QUILLMERE_FUZZ:-1}" = 1 ] && command -v "$fuzz_cxx" >/dev/null; then
  sanitize_options=(-DCMAKE_CXX_COMPILER="$fuzz_cxx" -DQUILLMERE_FUZZ=ON -DQUILLMERE_SANITIZE=OFF)
else
  echo "the fuzz targets need $fuzz_cxx; gcc builds the sanitized tests alone"
  sanitize_options=(-DCMAKE_CXX_COMPILER=g++ -DQUILLMERE_FUZZ=OFF -DQUILLMERE_SANITIZE=ON)
fi
# A build folder made with the other compiler is made afresh.
fresh=()
compiler=${sanitize_options[0]#*=}
if [ -f build-sanitize/CMakeCache.txt ] &&
   ! grep -Eq "^CMAKE_CXX_COMPILER:[A-Z]+=(.*/)?${compiler//+/\\+}\$" build-sanitize/CMakeCache.txt; then
  fresh=(--fresh)
fi
cmake "${fresh[@]}" -S . -B build-sanitize -G Ninja "${sanitized_flags[@]}" -DQUILLMERE_UI=OFF \
  "${sanitize_options[@]}" >/dev/null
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
