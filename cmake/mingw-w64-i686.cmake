# The 32-bit Windows program: the release artifact. 32-bit Wine cannot run
# on these machines, so its tests run on the 64-bit build.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(YARB2DUNQ_MINGW_TRIPLET i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
