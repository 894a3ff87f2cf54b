# add_windows_build(NAME ARCH [CMAKE_ARGS ...] [BUILD_COMMAND ...]
#                   [INSTALL_COMMAND ...])
# A build of this project for Windows, ARCH x86 (32-bit) or x64, in the
# folder NAME of this build and with its build type, made again every time
# this build is, with the same date (cmake/source_date.cmake). Without
# INSTALL_COMMAND nothing is installed.
include(ExternalProject)

function(add_windows_build name arch)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "CMAKE_ARGS;BUILD_COMMAND;INSTALL_COMMAND")
  if(arch STREQUAL "x86")
    set(toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-i686.cmake)
  else()
    set(toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-x86_64.cmake)
  endif()
  set(build_command)
  if(arg_BUILD_COMMAND)
    set(build_command BUILD_COMMAND ${arg_BUILD_COMMAND})
  endif()
  ExternalProject_Add(${name}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
    CMAKE_ARGS --toolchain ${toolchain} -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DYARB2DUNQ_SOURCE_DATE_EPOCH=${YARB2DUNQ_SOURCE_DATE_EPOCH} ${arg_CMAKE_ARGS}
    ${build_command}
    # Quoted: an empty command, when none is given, installs nothing.
    INSTALL_COMMAND "${arg_INSTALL_COMMAND}"
    BUILD_ALWAYS ON)
endfunction()
