# What `cmake --install` and the packages put where. On Windows everything goes into one flat
# folder, so that the program finds input.txt beside it when it is started by a double-click.
include(GNUInstallDirs)

# The design page is built by the web preset (Debian's emscripten), apart from the native
# builds; a build that ships it is told where it is.
set(HABCALC_PAGE_DIR "" CACHE PATH
    "The built design page to install, such as build/web/page (cmake --workflow --preset web); empty: none")
if(HABCALC_PAGE_DIR AND NOT EXISTS ${HABCALC_PAGE_DIR}/index.html)
  message(FATAL_ERROR "No design page in ${HABCALC_PAGE_DIR}: build it first with "
                      "`cmake --workflow --preset web`, or leave HABCALC_PAGE_DIR empty")
endif()

# What is not the program itself belongs to the component `program` unless it says otherwise.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME program)

if(WIN32)
  install(TARGETS habcalc RUNTIME DESTINATION .)
  # Notepad of older Windows shows a file with bare line feeds as one line, so every text a
  # player may open gets CR LF line ends.
  set(windows_texts ${CMAKE_CURRENT_BINARY_DIR}/windows_texts)
  foreach(text sample/input.txt packaging/windows/README.txt LICENSE)
    cmake_path(GET text FILENAME name)
    configure_file(${text} ${windows_texts}/${name} @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${windows_texts}/${name} DESTINATION .)
  endforeach()
  file(GLOB designs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/designs/*.txt)
  foreach(design IN LISTS designs)
    cmake_path(GET design FILENAME name)
    configure_file(${design} ${windows_texts}/designs/${name} @ONLY NEWLINE_STYLE CRLF)
  endforeach()
  install(DIRECTORY ${windows_texts}/designs DESTINATION .)
  if(HABCALC_PAGE_DIR)
    install(DIRECTORY ${HABCALC_PAGE_DIR}/ DESTINATION page)
  endif()
  return()
endif()

# Where zsh looks for completions differs by prefix: site-functions is the place under /usr/local
# (the Debian package uses Debian's vendor-completions, cmake/debian_package.cmake).
set(HABCALC_ZSH_COMPLETION_DIR "${CMAKE_INSTALL_DATADIR}/zsh/site-functions"
    CACHE STRING "Where the zsh completion is installed, relative to the prefix")

install(TARGETS habcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The man page and the completions are made by the build from the option rows (cli/).
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/habcalc.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/habcalc.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME habcalc)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/habcalc.fish
        DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The players' guide, where the README's link finds it.
install(FILES docs/usage.md DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)
install(DIRECTORY designs DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(HABCALC_PAGE_DIR)
  install(DIRECTORY ${HABCALC_PAGE_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/habcalc/page)
endif()

# An install of its own (from source, or the .tar.gz) carries the licence and zsh's completion
# here; the Debian package has its copyright file and its own place for zsh instead.
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT standalone)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/completions/_habcalc
        DESTINATION ${HABCALC_ZSH_COMPLETION_DIR} COMPONENT standalone)
