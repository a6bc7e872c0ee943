#!/usr/bin/env bash
# Builds the game for release and makes its Debian package, build-release/quillmere_*.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Debian's own compiler and linker flags, hardening included.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DQUILLMERE_TESTS=OFF >/dev/null
cmake --build build-release
(cd build-release && cpack -G DEB)
ls build-release/quillmere_*.deb
