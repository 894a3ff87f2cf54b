# The 64-bit Windows program: Windows XP x64 and Server 2003 on.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(YARB2DUNQ_MINGW_TRIPLET x86_64-w64-mingw32)
set(YARB2DUNQ_SUBSYSTEM_VERSION 5.02)
# Address space layout randomised over the whole 64-bit space.
set(YARB2DUNQ_ARCH_LINKER_FLAGS "-Wl,--high-entropy-va")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
