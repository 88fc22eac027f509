# The time that every packaged file and the Debian changelog carry, so that building one commit
# twice gives the same bytes: SOURCE_DATE_EPOCH when the builder sets it, else the time of the
# commit built, else (a source tree without its git history) the time of the top CMakeLists.txt.
# Read at each configure, which every workflow preset runs first.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(HABCALC_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  set(HABCALC_SOURCE_DATE_EPOCH "")
  if(Git_FOUND)
    execute_process(
      COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE HABCALC_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  endif()
  if(NOT HABCALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt HABCALC_SOURCE_DATE_EPOCH "%s" UTC)
  endif()
endif()
if(NOT HABCALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be whole seconds since 1970: ${HABCALC_SOURCE_DATE_EPOCH}")
endif()

# `format` (as string(TIMESTAMP) takes it) of that time, in UTC.
function(habcalc_source_date out format)
  set(builder_epoch "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${HABCALC_SOURCE_DATE_EPOCH})
  string(TIMESTAMP date "${format}" UTC)
  if(builder_epoch STREQUAL "")
    unset(ENV{SOURCE_DATE_EPOCH})
  else()
    set(ENV{SOURCE_DATE_EPOCH} "${builder_epoch}")
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()
