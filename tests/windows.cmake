# The tests of the Windows programs, run on Linux under Wine
# (cmake --workflow --preset test-windows). This build compiles nothing of
# its own: beside it, it builds for each of the two Windows targets
#   <arch>/       the program exactly as shipped (win32 thread model) and
#                 the helper programs that the cases run beside it, and
#   <arch>-unit/  the unit tests (POSIX thread model, for GoogleTest),
# and then runs, on each program, the import and hardening checks, the
# resource check, the unit tests and every end-to-end case: both programs in
# one 64-bit Wine prefix, and the 32-bit program once more in a 32-bit
# prefix that presents itself as Windows XP.
include(${PROJECT_SOURCE_DIR}/cmake/windows_build.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/e2e/cases.cmake)

# The architectures: toolchain, objdump format, subsystem version, oldest
# Windows (as imports.txt names it) and the Wine loader that runs it.
set(x86_triplet i686-w64-mingw32)
set(x86_format pei-i386)
set(x86_subsystem 5.01)
set(x86_oldest XP)
set(x86_loader wine)
set(x64_triplet x86_64-w64-mingw32)
set(x64_format pei-x86-64)
set(x64_subsystem 5.02)
set(x64_oldest 2003)
set(x64_loader wine64)

set(missing)
foreach(arch x86 x64)
  foreach(model win32 posix)
    find_program(compiler_${arch}_${model} ${${arch}_triplet}-g++-${model})
    if(NOT compiler_${arch}_${model})
      list(APPEND missing ${${arch}_triplet}-g++-${model})
    endif()
  endforeach()
endforeach()
if(missing)
  add_test(NAME windows.skipped COMMAND sh ${PROJECT_SOURCE_DIR}/cmake/skipped.sh
    "Windows build: ${missing} not installed")
  set_tests_properties(windows.skipped PROPERTIES SKIP_RETURN_CODE 77)
  return()
endif()

set(cannot_run "")
if(NOT EXISTS /usr/lib/wine/wine64 OR NOT EXISTS /usr/lib/wine/wine)
  set(cannot_run "64- and 32-bit Wine are not installed (wine64, wine32:i386)")
endif()

set(wine ${CMAKE_CURRENT_LIST_DIR}/wine)
set(prefix_64 ${CMAKE_BINARY_DIR}/wineprefix)
set(prefix_xp ${CMAKE_BINARY_DIR}/wineprefix-xp)

foreach(arch x86 x64)
  set(shipped ${CMAKE_BINARY_DIR}/${arch})
  set(unit ${CMAKE_BINARY_DIR}/${arch}-unit)
  add_windows_build(${arch} ${arch})
  add_windows_build(${arch}-unit ${arch}
    CMAKE_ARGS -DYARB2DUNQ_THREAD_MODEL=posix
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${unit} --target yarb2dunq_unit_tests)

  set(program ${shipped}/yarb2dunq.exe)
  set(run_${arch} sh ${wine}/run.sh ${${arch}_loader})
  # The import table needs no Wine.
  add_test(NAME ${arch}.imports
    COMMAND sh ${wine}/check_imports.sh ${${arch}_triplet}-objdump ${program}
            ${${arch}_format} ${${arch}_subsystem} ${${arch}_oldest} ${wine}/imports.txt)
  # The protections its headers ask Windows for; no Wine needed either.
  add_test(NAME ${arch}.hardening
    COMMAND bash ${wine}/check_hardening.sh ${program} ${${arch}_triplet}-objdump)
  # The 32-bit program needs no SSE but where the processor has it.
  if(arch STREQUAL "x86")
    add_test(NAME x86.processor
      COMMAND bash ${wine}/check_processor.sh ${program} ${x86_triplet}-objdump)
  endif()
  add_program_test(${arch}.resources
    bash ${wine}/check_resources.sh ${program} ${shipped}/show_resources.exe
         ${shipped}/yarb2dunq.manifest ${PROJECT_VERSION} ${run_${arch}})
  add_program_test(${arch}.unit ${run_${arch}} ${unit}/tests/yarb2dunq_unit_tests.exe)
  add_program_test(${arch}.stack_protector
    sh ${wine}/check_stack_protector.sh ${shipped}/smash.exe ${run_${arch}})
  add_e2e_cases(e2e.${arch} ${program} linux-only e2e_${arch} ${run_${arch}})
  list(APPEND tests_64 ${arch}.resources ${arch}.unit ${arch}.stack_protector ${e2e_${arch}})
  # Every case once more with the block scans, and the builds of the
  # conversion's loop, that the program does not take on a processor with
  # AVX2: the portable one (the plain loop) and, for the 32-bit program,
  # SSE2 (its SSE2 loop; the 64-bit program's SSE2 scan takes the plain
  # loop, tested already).
  set(scan_versions_x86 portable SSE2)
  set(scan_versions_x64 portable)
  foreach(version ${scan_versions_${arch}})
    add_e2e_cases(e2e.${arch}.scan_${version} ${shipped}/yarb2dunq_scan_version.exe linux-only
                  e2e_scan ${run_${arch}})
    list(APPEND tests_64 ${e2e_scan})
    list(APPEND scan_tests_${version} ${e2e_scan})
  endforeach()
endforeach()
add_e2e_cases(e2e.xp ${CMAKE_BINARY_DIR}/x86/yarb2dunq.exe linux-only tests_xp ${run_x86})

# One prefix for each set, made once and served by one persistent
# wineserver; the tests of a set take turns, as they share its Windows
# directory, while the two sets may run side by side.
if(NOT cannot_run)
  foreach(set 64 xp)
    if(set STREQUAL xp)
      set(setup_argument xp)
    else()
      set(setup_argument "")
    endif()
    add_test(NAME wine.setup_${set} COMMAND sh ${wine}/setup.sh ${setup_argument})
    add_test(NAME wine.cleanup_${set} COMMAND /usr/lib/wine/wineserver -k)
    set_tests_properties(wine.setup_${set} PROPERTIES FIXTURES_SETUP wine_${set})
    set_tests_properties(wine.cleanup_${set} PROPERTIES FIXTURES_CLEANUP wine_${set})
    set_tests_properties(wine.setup_${set} wine.cleanup_${set} ${tests_${set}} PROPERTIES
      ENVIRONMENT "WINEPREFIX=${prefix_${set}};WINEDEBUG=-all;YARB2DUNQ_VERSION=${PROJECT_VERSION}")
    set_tests_properties(${tests_${set}} PROPERTIES
      FIXTURES_REQUIRED wine_${set} RESOURCE_LOCK wine_${set})
  endforeach()
  foreach(version portable SSE2)
    set_property(TEST ${scan_tests_${version}} APPEND PROPERTY ENVIRONMENT
      YARB2DUNQ_SCAN_VERSION=${version})
  endforeach()
endif()
