# Which folder may use which, enforced by the compiler. Every include names its folder
# ("model/planet_value.h"), and a library's include path is a folder of links to the folders it
# may use and to nothing else: an include from any other folder does not compile. The links carry
# over to whatever links the library, so a program sees the folders of all it links.
#
# A folder given as "explore/costs" is linked inside a folder of the view of its own, so that the
# library sees that room of explore/ and no other; "explore/*.h" links the headers at the top of
# explore/ alone, not its rooms.
function(habcalc_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SEES")
  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(entry IN LISTS arg_SEES)
    get_filename_component(parent ${entry} DIRECTORY)
    if(parent)
      file(MAKE_DIRECTORY ${view}/${parent})
    endif()
    if(entry MATCHES "\\*")
      file(GLOB files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${entry})
      foreach(file IN LISTS files)
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${file} ${view}/${file} SYMBOLIC)
      endforeach()
    else()
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${view}/${entry} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${view})
endfunction()
