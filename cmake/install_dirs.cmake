# Where an installed game's files go. Debian keeps games' programs in games/ beside bin/, their
# own data under share/games/ and their private modules under lib/games/; the program finds
# its files relative to its own folder, so any prefix works.
include(GNUInstallDirs)
set(QUILLMERE_INSTALL_BINDIR games CACHE STRING "Folder of the installed program, under the prefix")
set(QUILLMERE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/quillmere)
set(QUILLMERE_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/games/quillmere)
foreach(dir BINDIR DATADIR MODULEDIR)
  if(IS_ABSOLUTE "${QUILLMERE_INSTALL_${dir}}")
    set(QUILLMERE_INSTALL_FULL_${dir} "${QUILLMERE_INSTALL_${dir}}")
  else()
    set(QUILLMERE_INSTALL_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${QUILLMERE_INSTALL_${dir}}")
  endif()
endforeach()
