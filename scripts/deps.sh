#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
set -euo pipefail
# clang-16 and its runtime libraries build the fuzz targets (clang 14 crashes on the core);
# fonts-liberation is a sans with Arial's letter widths for the printed sheets; poppler-utils
# lets the tests read the printed PDF pages back; the next four check the installed desktop
# files and make the Debian package; the last six play the logic grid on a Wayland desktop
# (weston in a private X display), driven by keys and looked at in pictures of the screen.
packages=(cmake ninja-build g++ qt6-base-dev libfontconfig-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang-16 libclang-rt-16-dev fonts-liberation poppler-utils
          qt6-qpa-plugins desktop-file-utils appstream dpkg-dev file lintian
          xvfb xdotool imagemagick weston qt6-wayland python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
