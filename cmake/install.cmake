# Where each installed file belongs on a Linux desktop.
include(GNUInstallDirs)

install(TARGETS quillmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The printing module is the game's own, not a library for others: in a folder of the game's.
install(TARGETS quillmere_printer LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillmere)

# The help files go with the game; the tutorial is a component of its own, which a package
# may leave out (the game then says where to get it).
install(FILES help/quillmere.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere)
install(FILES help/tutorial.hlp DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere
        COMPONENT tutorial)

# The desktop's game menu finds the game by its entry, the entry's icon in the icon theme,
# and software centres by the metainfo.
install(FILES data/quillmere.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/example.tarnwick_systems.quillmere.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Manual pages are kept compressed.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/quillmere.6.gz)
add_custom_command(OUTPUT ${man_page}
                   COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/man/quillmere.6 > ${man_page}
                   DEPENDS ${PROJECT_SOURCE_DIR}/man/quillmere.6 VERBATIM)
add_custom_target(quillmere_man ALL DEPENDS ${man_page})
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
