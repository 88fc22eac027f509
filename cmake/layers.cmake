# Which folder may use which, enforced by the compiler. Every include names its folder
# ("model/planet_value.h"), and a library's include path is a folder of links to the folders it
# may use and to nothing else: an include from any other folder does not compile. The links carry
# over to whatever links the library, so a program sees the folders of all it links.
function(habcalc_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SEES")
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS arg_SEES)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
