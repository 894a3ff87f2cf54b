# Installation and packages.
#
# Linux: cmake --install puts the program into bin/, the manual page into
# share/man/man1/ and README and LICENSE into share/doc/yarb2dunq/; CPack
# makes a .tar.gz of that layout, with the static program in it
# (tarball_layout.cmake), and a Debian package (debian_layout.cmake turns
# the layout into what Debian policy asks for).
#
# Windows: the package is a .zip of what an administrator copies to the
# YARB machine: yarb2dunq.exe, README.txt (the administrator's page, made
# from doc/README.txt.in) and LICENSE.txt, with CR LF line ends. The package
# build (YARB2DUNQ_WINDOWS_PACKAGES) makes one for each Windows program.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME yarb2dunq)
set(CPACK_PACKAGE_VENDOR "The yarb2dunq developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert the YARB web server's list into the DUNQ list format")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
# CPack lists an archive's members in the order the file system gives them
# and with their owners and times: once packed, each package is packed again
# with its members sorted by name, owned by root, with fixed modes and the
# build's date; then SHA256SUMS is written beside the packages.
set(CPACK_YARB2DUNQ_SOURCE_DATE_EPOCH ${YARB2DUNQ_SOURCE_DATE_EPOCH})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/repack.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_project.cmake)

# Made in every build, so that the Linux tests check it too.
configure_file(doc/README.txt.in ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE CRLF)
if(WIN32)
  install(TARGETS yarb2dunq RUNTIME DESTINATION .)
  configure_file(LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(CPACK_SYSTEM_NAME win32)
  else()
    set(CPACK_SYSTEM_NAME win64)
  endif()
else()
  install(TARGETS yarb2dunq RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  configure_file(doc/yarb2dunq.1.in ${CMAKE_BINARY_DIR}/yarb2dunq.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/yarb2dunq.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

  set(CPACK_GENERATOR TGZ DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The yarb2dunq developers <developers@yarb2dunq.org>")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The long description; CPack puts the summary before it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "yarb2dunq converts the list of virtual servers, redirects, frames and file
types of the YARB web server into the list file of the DUNQ web server,
record by record and byte for byte. An administrator moving a site from one
server to the other runs it once, in the directory where the new list
should go; it reads YARB's settings file to find the list.")
  # Debian's layout: the manual page and the changelog compressed, the
  # licence as the copyright file.
  set(YARB2DUNQ_DOCDIR ${CMAKE_INSTALL_DOCDIR})
  set(YARB2DUNQ_MANDIR ${CMAKE_INSTALL_MANDIR})
  configure_file(cmake/debian_changelog ${CMAKE_BINARY_DIR}/changelog @ONLY)
  configure_file(cmake/debian_layout.cmake.in ${CMAKE_BINARY_DIR}/debian_layout.cmake @ONLY)
  set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/debian_layout.cmake)
  # The .tar.gz takes the static program instead, where the build has one.
  if(TARGET yarb2dunq_static)
    configure_file(cmake/tarball_layout.cmake.in ${CMAKE_BINARY_DIR}/tarball_layout.cmake.in @ONLY)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/tarball_layout.cmake
         INPUT ${CMAKE_BINARY_DIR}/tarball_layout.cmake.in)
    list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/tarball_layout.cmake)
  endif()
endif()
include(CPack)

# The package build (the package preset) also makes the two Windows
# packages, from the Windows programs built beside it as shipped.
option(YARB2DUNQ_PACKAGES "Make the Windows packages too, and test every package" OFF)
if(YARB2DUNQ_PACKAGES AND NOT WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_build.cmake)
  foreach(arch x86 x64)
    add_windows_build(windows-${arch} ${arch}
      CMAKE_ARGS -DYARB2DUNQ_BUILD_TESTS=OFF
      INSTALL_COMMAND cpack -G ZIP -B ${CPACK_PACKAGE_DIRECTORY})
  endforeach()
endif()
