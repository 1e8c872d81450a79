# Where `cmake --install` puts things. On Linux the usual places under the prefix, the word
# lists in a data folder of their own; on Windows one folder, the programs at its top and the
# lists beneath them, as the installer lays it out.
include(GNUInstallDirs)
if(WIN32)
  set(VARNEX_INSTALL_BINDIR .)
  set(VARNEX_INSTALL_WORDLISTDIR wordlists)
  set(VARNEX_INSTALL_DOCDIR .)
else()
  set(VARNEX_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  set(VARNEX_INSTALL_WORDLISTDIR ${CMAKE_INSTALL_DATADIR}/varnex/wordlists)
  set(VARNEX_INSTALL_DOCDIR ${CMAKE_INSTALL_DOCDIR})
endif()
