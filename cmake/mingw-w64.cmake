# Shared part of the mingw-w64 toolchain files: cross-compiles the Windows
# program with the compiler for YARB2DUNQ_MINGW_TRIPLET. Where that compiler
# is not installed, the build is skipped instead (see CMakeLists.txt).
# The POSIX thread model: GoogleTest needs std::mutex.
find_program(YARB2DUNQ_MINGW_CXX ${YARB2DUNQ_MINGW_TRIPLET}-g++-posix)
if(NOT YARB2DUNQ_MINGW_CXX)
  set(YARB2DUNQ_WINDOWS_SKIPPED "${YARB2DUNQ_MINGW_TRIPLET}-g++-posix is not installed")
  return()
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER ${YARB2DUNQ_MINGW_CXX})
set(CMAKE_C_COMPILER ${YARB2DUNQ_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_RC_COMPILER ${YARB2DUNQ_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${YARB2DUNQ_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The .exe needs nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
