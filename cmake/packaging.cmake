# CPack: on Linux a Debian package and a .tar.gz of the same static program laid out as an install
# prefix, on Windows a zip (`cpack` in the build directory, or the `package` and `windows`
# workflow presets). Both need the design page built first (cmake --workflow --preset web).
include(cmake/source_date.cmake)

set(CPACK_PACKAGE_NAME habcalc)
set(CPACK_PACKAGE_VENDOR "the habcalc authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scores a grid of planets against a habitat profile")
# Lines of at most 72 characters, a blank line between paragraphs: Debian's description format.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "habcalc reads a habitat profile (the tolerated gravity, temperature and\n"
       "radiation ranges and the terraforming amounts) and scores each of the\n"
       "970299 planets of a grid against it, weighted by how common each planet\n"
       "is. It prints the distribution of planet values, the averages, a banded\n"
       "summary and the deciles, and writes the distribution to CSV and\n"
       "tab-separated files.\n"
       "\n"
       "Options compare two designs in one line, survey many designs at once,\n"
       "explain the value of one planet and draw an SVG chart and map. The\n"
       "design page, a static web page that runs the same calculator in the\n"
       "browser and answers every change of a design at once, is included.")
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  include(cmake/debian_package.cmake)
  set(CPACK_GENERATOR DEB TGZ)
  # The .tar.gz holds what `cmake --install` installs; the Debian package, one package of the
  # components that cmake/cpack_generator_options.cmake.in names for it.
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
endif()

# Read by cpack for each generator: its components and file name, and the time stamp of every
# file it packs (CPack uses SOURCE_DATE_EPOCH when it is set).
configure_file(cmake/cpack_generator_options.cmake.in ${CMAKE_BINARY_DIR}/cpack_generator_options.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack_generator_options.cmake)

include(CPack)
