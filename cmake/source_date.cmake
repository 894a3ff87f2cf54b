# The one date of a build, for everything it writes that holds a date: the
# manual page, the Debian changelog, the Windows programs' time stamps and
# the times of the packages' members. It is SOURCE_DATE_EPOCH as the caller
# gives it, else the time of the last commit, else (in a tree without git)
# the time of CMakeLists.txt; so two builds of one source agree to the byte.
# A sub-build is handed the date of the build that makes it.
if(DEFINED YARB2DUNQ_SOURCE_DATE_EPOCH)
  set(epoch ${YARB2DUNQ_SOURCE_DATE_EPOCH})
elseif(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_result ERROR_QUIET)
  if(NOT git_result EQUAL 0 OR epoch STREQUAL "")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt epoch "%s" UTC)
  endif()
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: '${epoch}'")
endif()
set(YARB2DUNQ_SOURCE_DATE_EPOCH ${epoch})
# string(TIMESTAMP) takes the time from SOURCE_DATE_EPOCH.
set(ENV{SOURCE_DATE_EPOCH} ${epoch})
string(TIMESTAMP YARB2DUNQ_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP YARB2DUNQ_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# The PE header's time stamp: the linker takes it from SOURCE_DATE_EPOCH.
if(WIN32)
  set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK
    "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch}")
endif()
