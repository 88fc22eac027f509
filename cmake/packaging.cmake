# CPack: a Debian package on Linux, a zip on Windows (`cpack` in the build directory, or the
# `package` and `windows` workflow presets).
set(CPACK_PACKAGE_NAME habcalc)
set(CPACK_PACKAGE_VENDOR "habcalc developers")
set(CPACK_PACKAGE_CONTACT "habcalc developers <habcalc@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Scores a grid of planets against a habitat profile")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "habcalc reads a habitat profile (tolerated gravity, temperature and radiation ranges and "
       "terraforming amounts) and reports the weighted distribution of planet values over a "
       "grid of 970299 planets, on the console and in CSV and tab-separated files.")
set(CPACK_RESOURCE_FILE_README ${CMAKE_CURRENT_SOURCE_DIR}/README.md)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME win64)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION science)
  # Computed from the binary: nothing for a static build, libc and the C++ runtime otherwise.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
