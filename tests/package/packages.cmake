# The tests of the packages themselves, as a user gets them: they run after
# CPack, in the package workflow's last step (label "package").
set(packages ${CPACK_PACKAGE_DIRECTORY})
set(name_version ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION})
set(check bash ${CMAKE_CURRENT_LIST_DIR}/check_package.sh)
set(examples ${PROJECT_SOURCE_DIR}/examples)
set(reference $<TARGET_FILE:yarb2dunq>)

add_test(NAME package.deb
  COMMAND ${check} deb ${packages}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb
          ${reference} ${examples})
add_test(NAME package.tgz
  COMMAND ${check} tgz ${packages}/${name_version}-Linux.tar.gz ${reference} ${examples})
# The .tar.gz's program: static, hardened, and needing nothing around it.
add_test(NAME package.static
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_static.sh ${packages}/${name_version}-Linux.tar.gz
          $<TARGET_FILE:yarb2dunq_static> ${reference} ${examples})
set_tests_properties(package.static PROPERTIES SKIP_RETURN_CODE 77)
# The check's loop as fast as the benchmark measured it: it asks for each
# name's place in the table ahead, in both Linux programs.
add_test(NAME package.prefetch
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_prefetch.sh ${reference}
          $<TARGET_FILE:yarb2dunq_static>)
add_test(NAME package.lintian
  COMMAND lintian --fail-on error,warning
          ${packages}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb)
# The programs as hardened as Debian's reviewers check them.
add_test(NAME package.hardening
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_hardening.sh
          ${packages}/${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb)
set_tests_properties(package.hardening PROPERTIES SKIP_RETURN_CODE 77)
# SHA256SUMS names the four packages, with their sums.
add_test(NAME package.sums
  COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/check_sums.sh ${packages}
          ${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}_amd64.deb ${name_version}-Linux.tar.gz
          ${name_version}-win32.zip ${name_version}-win64.zip)
# Packed again from a copy of the tree in another folder: the same bytes.
add_test(NAME package.reproducible
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check_reproducible.sh ${PROJECT_SOURCE_DIR} ${packages})
set_tests_properties(package.reproducible PROPERTIES TIMEOUT 1800)
set(package_tests package.deb package.tgz package.static package.prefetch package.lintian
    package.hardening package.sums package.reproducible)

# The Windows packages' programs run under Wine, in a prefix of their own.
set(wine ${PROJECT_SOURCE_DIR}/tests/wine)
set(cannot_run "")
if(NOT EXISTS /usr/lib/wine/wine64 OR NOT EXISTS /usr/lib/wine/wine)
  set(cannot_run "64- and 32-bit Wine are not installed (wine64, wine32:i386)")
endif()
include(${PROJECT_SOURCE_DIR}/tests/e2e/cases.cmake)
add_program_test(package.win32
  ${check} zip ${packages}/${name_version}-win32.zip ${reference} ${examples}
  sh ${wine}/run.sh wine)
add_program_test(package.win64
  ${check} zip ${packages}/${name_version}-win64.zip ${reference} ${examples}
  sh ${wine}/run.sh wine64)
set(wine_tests package.win32 package.win64)
if(NOT cannot_run)
  add_test(NAME package.wine_setup COMMAND sh ${wine}/setup.sh)
  add_test(NAME package.wine_cleanup COMMAND /usr/lib/wine/wineserver -k)
  set_tests_properties(package.wine_setup PROPERTIES FIXTURES_SETUP package_wine)
  set_tests_properties(package.wine_cleanup PROPERTIES FIXTURES_CLEANUP package_wine)
  set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED package_wine)
  list(APPEND wine_tests package.wine_setup package.wine_cleanup)
  set_tests_properties(${wine_tests} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${CMAKE_BINARY_DIR}/wineprefix;WINEDEBUG=-all")
endif()
list(APPEND package_tests ${wine_tests})
set_tests_properties(${package_tests} PROPERTIES LABELS package)
