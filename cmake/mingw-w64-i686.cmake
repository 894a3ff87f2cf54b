# The 32-bit Windows program, for the machines that run YARB: Windows XP on.
set(CMAKE_SYSTEM_PROCESSOR x86)
set(YARB2DUNQ_MINGW_TRIPLET i686-w64-mingw32)
set(YARB2DUNQ_SUBSYSTEM_VERSION 5.01)
# Under 64-bit Windows the program gets 4 GiB of address space, not 2. It
# registers no structured exception handler (its exceptions unwind by
# DWARF tables, and no code of it touches the handler chain at FS:[0]:
# tests/wine/check_hardening.sh verifies it), and says so: NO_SEH, which
# reviewers' scanners want of an image with no SafeSEH table.
set(YARB2DUNQ_ARCH_LINKER_FLAGS "-Wl,--large-address-aware -Wl,--no-seh")
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
