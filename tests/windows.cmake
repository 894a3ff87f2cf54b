# The tests of the Windows build. They run the 64-bit program under Wine,
# one after another in one shared prefix; the 32-bit program is built beside
# it and checked to be what Windows needs.

add_program_test(unit yarb2dunq_unit_tests)

# A program that holds a file open for writing, as another program might.
add_executable(hold_open wine/hold_open.cpp)
set_target_properties(hold_open PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

set(wine_tests unit ${e2e_tests})
set(wine_prefix ${CMAKE_BINARY_DIR}/wineprefix)
if(CMAKE_CROSSCOMPILING_EMULATOR)
  add_test(NAME wine.setup COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine/setup.sh)
  add_test(NAME wine.cleanup COMMAND /usr/lib/wine/wineserver -k)
  set_tests_properties(wine.setup PROPERTIES FIXTURES_SETUP wine)
  set_tests_properties(wine.cleanup PROPERTIES FIXTURES_CLEANUP wine)
  set_tests_properties(wine.setup wine.cleanup ${wine_tests} PROPERTIES
    ENVIRONMENT "WINEPREFIX=${wine_prefix};WINEDEBUG=-all")
  set_tests_properties(${wine_tests} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine)
endif()

# The 32-bit program, the release artifact, from the same sources.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  include(ExternalProject)
  ExternalProject_Add(yarb2dunq_x86
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/x86
    CMAKE_ARGS --toolchain ${PROJECT_SOURCE_DIR}/cmake/mingw-w64-i686.cmake
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE} -DYARB2DUNQ_BUILD_TESTS=OFF
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  set(objdump ${CMAKE_CXX_COMPILER})
  string(REGEX REPLACE "g\\+\\+[^/]*$" "objdump" objdump ${objdump})
  add_test(NAME windows.pe_x86
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine/check_pe.sh ${objdump}
            ${CMAKE_BINARY_DIR}/x86/yarb2dunq.exe pei-i386)
  add_test(NAME windows.pe_x64
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/wine/check_pe.sh ${objdump}
            $<TARGET_FILE:yarb2dunq> pei-x86-64)
endif()
