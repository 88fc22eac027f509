# What `cmake --install` and the packages put where. On Windows everything goes into one flat
# folder, so that the program finds input.txt beside it when it is started by a double-click.
include(GNUInstallDirs)

if(WIN32)
  install(TARGETS habcalc RUNTIME DESTINATION .)
  # Notepad of older Windows shows a file with bare line feeds as one line.
  configure_file(sample/input.txt ${CMAKE_CURRENT_BINARY_DIR}/input.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(packaging/windows/README.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt @ONLY
                 NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/input.txt ${CMAKE_CURRENT_BINARY_DIR}/README.txt
          DESTINATION .)
  return()
endif()

# Where zsh looks for completions differs by prefix: Debian's zsh reads vendor-completions under
# /usr, while site-functions is the place under /usr/local.
set(HABCALC_ZSH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/zsh/site-functions"
    CACHE STRING "Where the zsh completion is installed, relative to the prefix")

install(TARGETS habcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/habcalc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The man page and the completions are made by the build from the option rows (cli/).
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/habcalc.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME habcalc)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/_habcalc
        DESTINATION ${HABCALC_ZSH_COMPLETION_DIR})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/habcalc.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The players' guide, where the README's link finds it.
install(FILES docs/usage.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY designs DESTINATION ${CMAKE_INSTALL_DOCDIR})
