# What only the Debian package holds, beside what every install holds (cmake/install_rules.cmake):
# the machine-readable copyright file, the changelog, lintian's overrides with their reasons,
# and zsh's completion where Debian's zsh looks. They belong to the component `debian`, which a
# plain `cmake --install` leaves out.
set(HABCALC_MAINTAINER "the habcalc authors <habcalc-authors@example.org>"
    CACHE STRING "The Debian package's maintainer, as \"Name <address>\"")

set(debian_dir ${CMAKE_BINARY_DIR}/debian)
find_program(HABCALC_GZIP gzip REQUIRED)

# The copyright file says the licence of LICENSE, which stays its one home: its holder line and
# its terms, each line indented and a blank line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" _ "${licence}")
set(HABCALC_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "^.*Copyright \\(c\\) [^\n]+\n\n" "" terms "${licence}")
string(STRIP "${terms}" terms)
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " HABCALC_LICENSE_TERMS " ${terms}")
configure_file(packaging/debian/copyright.in ${debian_dir}/copyright @ONLY)

# The date in the changelog's form (RFC 5322), from the commit, so that it stays the same in
# every build of one commit.
habcalc_source_date(HABCALC_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000")
configure_file(packaging/debian/changelog.in ${debian_dir}/changelog @ONLY)
# -n leaves out the file's name and time, so the bytes depend on the text alone.
execute_process(COMMAND ${HABCALC_GZIP} -9n -c ${debian_dir}/changelog
                OUTPUT_FILE ${debian_dir}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)

install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES packaging/debian/habcalc.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME habcalc COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${CMAKE_BINARY_DIR}/completions/_habcalc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_CONTACT "${HABCALC_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Computed from the binary: nothing for a static build, libc and the C++ runtime otherwise.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
