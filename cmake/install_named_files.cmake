# Run at install time: the desktop entry and the manual page name the installed program and
# help by full paths, and only the install knows its prefix (cmake --install --prefix, or the
# package's /usr), so they are filled in here rather than when the build is configured.
# Expects QUILLMERE_SOURCE_DIR, QUILLMERE_BINARY_DIR and the QUILLMERE_INSTALL_* folders.
include(${CMAKE_CURRENT_LIST_DIR}/full_install_path.cmake)
foreach(dir BINDIR DATADIR)
  quillmere_full_install_path(QUILLMERE_INSTALL_FULL_${dir} "${QUILLMERE_INSTALL_${dir}}"
                              "${CMAKE_INSTALL_PREFIX}")
endforeach()
set(named ${QUILLMERE_BINARY_DIR}/installed)
configure_file(${QUILLMERE_SOURCE_DIR}/data/quillmere.desktop.in ${named}/quillmere.desktop @ONLY)
configure_file(${QUILLMERE_SOURCE_DIR}/man/quillmere.6.in ${named}/quillmere.6 @ONLY)
# Compressed without a time stamp, so the same source makes the same package.
execute_process(COMMAND gzip -9nf ${named}/quillmere.6 COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${named}/quillmere.desktop
     DESTINATION ${CMAKE_INSTALL_PREFIX}/${QUILLMERE_INSTALL_APPSDIR})
file(INSTALL ${named}/quillmere.6.gz DESTINATION ${CMAKE_INSTALL_PREFIX}/${QUILLMERE_INSTALL_MANDIR})
