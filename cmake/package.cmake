# The Debian package: `cpack -G DEB` in a build folder (scripts/package.sh does it all).
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "Tarnwick Systems")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logic puzzles: work out who stands where from the clues")
# Debian shows the long description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Five people stand in a line, each with a name, clothes, an age, a height and\n\
a weight. Quillmere shuffles them into a hidden order and writes clues at ten\n\
levels of difficulty; the player works out who stands where, on an answer grid\n\
or on a logic grid. A game clock, hints, undo, saved games, player statistics\n\
and a hall of fame keep score, and a puzzle editor with a validator lets\n\
players write puzzles of their own.")
set(CPACK_PACKAGE_CONTACT "Tarnwick Systems <games@tarnwick-systems.example>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarnwick Systems <games@tarnwick-systems.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links come from dpkg-shlibdeps; fonts for the printed sheets.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The X11 platform plugin is a package of its own, and all the game needs: on a Wayland
# desktop it runs through XWayland. Qt's Wayland platform is recommended, as other Qt
# programs do: installed (as it is by default with recommendations), the game runs on the
# compositor itself, and Qt turns to X11 by itself where it is not.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-wayland")
set(CPACK_STRIP_FILES ON)
# One package with everything, the tutorial included.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_GENERATOR DEB)
include(CPack)
