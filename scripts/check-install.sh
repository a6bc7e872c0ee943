#!/usr/bin/env bash
# Installs a build into a staging folder and checks that every file lands where a Linux
# desktop looks for it and passes its validator; then makes the Debian package, checks that it
# holds the same files and that lintian finds no error or warning in it, installs it on this
# machine (as root), checks that the printing module finds its libraries, runs the desktop
# entry's command with --version and removes the package.
# Usage: scripts/check-install.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "$1")
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
expected=(
  usr/games/quillmere
  usr/share/games/quillmere/quillmere.hlp
  usr/share/games/quillmere/tutorial.hlp
  usr/share/doc/quillmere/copyright
  usr/share/doc/quillmere/changelog.gz
  usr/share/applications/quillmere.desktop
  usr/share/metainfo/example.tarnwick_systems.quillmere.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/quillmere.svg
  usr/share/man/man6/quillmere.6.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/quillmere.png")
done
# The printing module, in the game's folder under the library folder the build was made for.
module=$(cd "$stage" && ls usr/lib/games/quillmere/quillmere-printer.so \
                          usr/lib/*/games/quillmere/quillmere-printer.so 2>/dev/null | head -n 1 || true)
expected+=("${module:-usr/lib/games/quillmere/quillmere-printer.so}")
status=0
for f in "${expected[@]}"; do
  if [ ! -s "$stage/$f" ]; then echo "not installed: /$f"; status=1; fi
done
desktop-file-validate "$stage/usr/share/applications/quillmere.desktop" || status=1
appstreamcli validate --no-net \
  "$stage/usr/share/metainfo/example.tarnwick_systems.quillmere.metainfo.xml" >/dev/null || status=1
# The menu entry and the manual page name the installed program and help where they are.
exec_line=$(grep '^Exec=' "$stage/usr/share/applications/quillmere.desktop")
[ "$exec_line" = "Exec=/usr/games/quillmere" ] || { echo "desktop entry runs: $exec_line"; status=1; }
zgrep -q '^\.I /usr/share/games/quillmere$' "$stage/usr/share/man/man6/quillmere.6.gz" ||
  { echo "the manual page does not name the help's folder"; status=1; }
[ "$status" -eq 0 ] || exit 1
echo "install: every file in place and valid"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillmere_*.deb)
dpkg-deb --field "$deb" Package Version Section Depends Recommends
# Qt's Wayland platform is asked for, not required: without it the game runs through XWayland.
dpkg-deb --field "$deb" Recommends | grep -qw qt6-wayland ||
  { echo "the package does not recommend qt6-wayland"; exit 1; }
# The package holds every file the staging install had.
contents=$(dpkg-deb --contents "$deb")
for f in "${expected[@]}"; do
  if ! grep -q " \./$f\$" <<<"$contents"; then echo "not in the package: /$f"; exit 1; fi
done
# Debian's own checker: no error and no warning (informational tags are only reported).
if command -v lintian >/dev/null; then
  findings=$(lintian --allow-root --tag-display-limit 0 "$deb" 2>&1 || true)
  [ -z "$findings" ] || printf '%s\n' "$findings"
  if grep -qE '^[EW]: ' <<<"$findings"; then echo "lintian finds errors or warnings"; exit 1; fi
  echo "lintian: no error or warning"
else
  echo "lintian is not installed: the package is not checked against Debian's rules"; exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the package is made but not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' quillmere 2>/dev/null | grep -q "install ok installed"; then
  echo "quillmere is already installed here: the package is made but not installed over it"
  exit 0
fi
apt-get install -y "$deb" >/dev/null
trap 'apt-get remove -y quillmere >/dev/null; rm -rf "$stage"' EXIT
# The printing module is loaded at the first print: every library it needs is installed.
if ldd "/$module" | grep "not found"; then echo "the printing module cannot be loaded"; exit 1; fi
# The game as its menu entry starts it, whatever the caller's PATH.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/quillmere.desktop)
version=$($command --version)
echo "installed package runs from its menu entry's command: $version"
[[ "$version" == "Quillmere 3.2 (build "* ]]
