#!/usr/bin/env bash
# Builds everything (the game, its tests and its benchmarks) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-layers.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMERE_TESTS=ON \
  -DQUILLMERE_BENCH=ON >/dev/null
cmake --build build-test
cd build-test
ctest --output-on-failure --timeout 300
