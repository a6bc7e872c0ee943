# Where each installed file belongs on a Linux desktop (the folders: install_dirs.cmake).

install(TARGETS quillmere RUNTIME DESTINATION ${QUILLMERE_INSTALL_BINDIR})
# The printing module is the game's own, not a library for others: in a folder of the game's,
# outside the linker's search path, so the package needs no ldconfig call.
install(TARGETS quillmere_printer LIBRARY DESTINATION ${QUILLMERE_INSTALL_MODULEDIR})

# The help files go with the game; the tutorial is a component of its own, which a package
# may leave out (the game then says where to get it).
install(FILES help/quillmere.hlp DESTINATION ${QUILLMERE_INSTALL_DATADIR})
install(FILES help/tutorial.hlp DESTINATION ${QUILLMERE_INSTALL_DATADIR} COMPONENT tutorial)

# The desktop's game menu finds the game by its entry, the entry's icon in the icon theme,
# and software centres by the metainfo.
install(CODE "
  set(QUILLMERE_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\")
  set(QUILLMERE_BINARY_DIR \"${PROJECT_BINARY_DIR}\")
  set(QUILLMERE_INSTALL_BINDIR \"${QUILLMERE_INSTALL_BINDIR}\")
  set(QUILLMERE_INSTALL_DATADIR \"${QUILLMERE_INSTALL_DATADIR}\")
  set(QUILLMERE_INSTALL_APPSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  set(QUILLMERE_INSTALL_MANDIR \"${CMAKE_INSTALL_MANDIR}/man6\")")
install(SCRIPT cmake/install_named_files.cmake)
install(FILES data/example.tarnwick_systems.quillmere.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The changelog is kept compressed, without a time stamp, so the same source makes the same
# package.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
                   DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_target(quillmere_changelog ALL DEPENDS ${changelog})
install(FILES packaging/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillmere)
