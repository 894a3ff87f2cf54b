# add_room(ROOM SOURCES ... [BELOW ROOM ...])
# The program's code lives in rooms, one folder of src/ each, in levels:
# a room uses only the rooms below it. Each room is a library that links
# the rooms named BELOW, and sees their headers, and its own, through a
# folder of the build tree that holds only a link to each of them. A file
# that includes a header of a room above its own, or of one beside it that
# its room does not name, so fails to compile: the levels are kept by the
# build, not by a convention.
function(add_room room)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;BELOW")
  add_library(yarb2dunq_${room} STATIC ${arg_SOURCES})
  set(view ${CMAKE_BINARY_DIR}/rooms/${room})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${room} ${view}/${room} SYMBOLIC)
  target_include_directories(yarb2dunq_${room} PUBLIC ${view})
  foreach(below IN LISTS arg_BELOW)
    target_link_libraries(yarb2dunq_${room} PUBLIC yarb2dunq_${below})
  endforeach()
endfunction()
