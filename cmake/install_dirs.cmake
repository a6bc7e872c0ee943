# Where an installed game's files go. Debian keeps games' programs in games/ beside bin/, their
# own data under share/games/ and their private modules under lib/games/; the program finds
# its files relative to its own folder, so any prefix works.
include(GNUInstallDirs)
set(QUILLMERE_INSTALL_BINDIR games CACHE STRING "Folder of the installed program, under the prefix")
set(QUILLMERE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/quillmere)
set(QUILLMERE_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/games/quillmere)
include(${CMAKE_CURRENT_LIST_DIR}/full_install_path.cmake)
foreach(dir BINDIR DATADIR MODULEDIR)
  quillmere_full_install_path(QUILLMERE_INSTALL_FULL_${dir} "${QUILLMERE_INSTALL_${dir}}"
                              "${CMAKE_INSTALL_PREFIX}")
endforeach()
