# Shared part of the mingw-w64 toolchain files: cross-compiles the Windows
# program with the compiler for YARB2DUNQ_MINGW_TRIPLET. Where that compiler
# is not installed, the build is skipped instead (see CMakeLists.txt).
#
# The program is built with the win32 thread model: it uses no threads, and
# the POSIX model's run-time library imports functions that came with Vista
# (GetTickCount64), so that Windows XP would refuse to load it. The unit
# tests take the POSIX model (YARB2DUNQ_THREAD_MODEL=posix): GoogleTest
# needs std::mutex, which the win32 model of this compiler lacks.
set(YARB2DUNQ_THREAD_MODEL win32 CACHE STRING "mingw-w64 thread model: win32 or posix")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES YARB2DUNQ_THREAD_MODEL)
find_program(YARB2DUNQ_MINGW_CXX ${YARB2DUNQ_MINGW_TRIPLET}-g++-${YARB2DUNQ_THREAD_MODEL})
if(NOT YARB2DUNQ_MINGW_CXX)
  set(YARB2DUNQ_WINDOWS_SKIPPED
      "${YARB2DUNQ_MINGW_TRIPLET}-g++-${YARB2DUNQ_THREAD_MODEL} is not installed")
  return()
endif()

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_CXX_COMPILER ${YARB2DUNQ_MINGW_CXX})
set(CMAKE_C_COMPILER ${YARB2DUNQ_MINGW_TRIPLET}-gcc-${YARB2DUNQ_THREAD_MODEL})
set(CMAKE_RC_COMPILER ${YARB2DUNQ_MINGW_TRIPLET}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${YARB2DUNQ_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The oldest Windows the program runs on: Windows XP (the 64-bit program:
# XP x64 and Server 2003, subsystem 5.02). Declaring it hides every newer
# API from the headers, so that a call to one fails to compile, and the
# subsystem version lets the loader of that Windows start the program.
#
# Hardened as Windows reviewers expect: a stack protector (its run-time is
# the program's own, src/platform/stack_guard_win32.cpp, seeded by
# RtlGenRandom) and fortified string and memory functions (libssp, linked
# statically); the image relocatable
# (ASLR), its data never executable (DEP), stated rather than left to the
# linker's defaults; and aware of Terminal Server, without which Windows
# gives a program in a Remote Desktop session the user's private Windows
# folder instead of the system's, where YARB.INI is.
set(CMAKE_CXX_FLAGS_INIT
    "-D_WIN32_WINNT=0x0501 -DWINVER=0x0501 -fstack-protector-strong -D_FORTIFY_SOURCE=2")
# The .exe needs nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-static -static-libgcc -static-libstdc++ -Wl,--subsystem,console:${YARB2DUNQ_SUBSYSTEM_VERSION} \
-Wl,--dynamicbase -Wl,--nxcompat -Wl,--tsaware ${YARB2DUNQ_ARCH_LINKER_FLAGS}")
