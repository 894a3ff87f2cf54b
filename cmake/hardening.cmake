# The Linux program is hardened as Debian's reviewers expect
# (hardening-check, lintian): stack protector and stack clash protection,
# fortified C library calls, control-flow protection on x86, format string
# checks, a position-independent executable, and relocations read-only and
# bound at start. Every build takes these but the sanitized and fuzzing
# ones, whose run-times bring checks of their own: so the tests run the
# program that ships and is measured.
#
# A packager's own flags are honoured as Debian's tools pass them: CMake
# reads CXXFLAGS and LDFLAGS itself, and CPPFLAGS is added here; where they
# set _FORTIFY_SOURCE, theirs is the level.
if(WIN32 OR YARB2DUNQ_SANITIZE OR YARB2DUNQ_FUZZ)
  return()
endif()

separate_arguments(packager_cppflags UNIX_COMMAND "$ENV{CPPFLAGS}")
add_compile_options(${packager_cppflags})

add_compile_options(-fstack-protector-strong -fstack-clash-protection
                    -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
  add_compile_options(-fcf-protection)
endif()
if(NOT "$ENV{CPPFLAGS} ${CMAKE_CXX_FLAGS}" MATCHES "_FORTIFY_SOURCE")
  # Level 3 checks sizes known only at run time; it needs GCC 12 or clang 9
  # (and a C library that has it, which ignores a level it does not know).
  # Fortifying needs optimisation: a Debug build goes without.
  set(fortify_level 2)
  if((CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
     OR (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 9))
    set(fortify_level 3)
  endif()
  add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${fortify_level}>")
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(-Wl,-z,relro,-z,now)
