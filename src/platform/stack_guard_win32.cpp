// The stack protector's run-time for the Windows programs, in place of the
// compiler's libssp. libssp seeds the canary through the CryptoAPI, whose
// providers load a dozen DLLs (rsaenh, crypt32, user32, gdi32...) and make
// the program's start cost three times a small program's. RtlGenRandom
// (SystemFunction036 of ADVAPI32, since Windows XP, the source of the
// Microsoft run-time's rand_s) gives random bytes without them.
//
// With these three symbols defined here, the linker takes nothing of
// libssp but its fortified copies (__memcpy_chk...), which call __chk_fail.
#include <windows.h>

#include <cstring>

extern "C" {

// The canary that every protected function stores in its frame on entry
// and compares on return.
void* __stack_chk_guard;

BOOLEAN WINAPI SystemFunction036(PVOID buffer, ULONG length);

}  // extern "C"

namespace {

// Ends the process at once, with the code that Windows' own run-time gives
// a detected overrun: the stack may be corrupt, so nothing else of the
// program (no atexit handler, no DLL notification) runs.
[[noreturn]] void EndAfterOverrun(const char* what) {
  DWORD written = 0;
  const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
  WriteFile(error, what, static_cast<DWORD>(std::strlen(what)), &written, nullptr);
  constexpr UINT kStatusStackBufferOverrun = 0xC0000409;
  TerminateProcess(GetCurrentProcess(), kStatusStackBufferOverrun);
  __builtin_trap();
}

// Runs among the first constructors, before any protected function of the
// program: the start-up code that calls it is not protected, and main never
// returns, so no frame holds a canary taken before this one. Itself it
// cannot be protected: it changes the canary under its own frame.
[[gnu::constructor(101), gnu::no_stack_protector]] void SeedStackGuard() {
  void* guard = nullptr;
  if (!SystemFunction036(&guard, sizeof guard) || guard == nullptr) {
    // Not random, but never the zero of an unseeded canary: the
    // performance counter and the process and thread identities.
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    guard = reinterpret_cast<void*>(static_cast<ULONG_PTR>(counter.QuadPart) ^
                                    (static_cast<ULONG_PTR>(GetCurrentProcessId()) << 16) ^
                                    GetCurrentThreadId() ^ 0x2F1A5CE3u);
  }
  __stack_chk_guard = guard;
}

}  // namespace

extern "C" {

[[noreturn]] void __stack_chk_fail() {
  EndAfterOverrun("*** stack smashing detected ***: terminated\r\n");
}

// A fortified copy found its destination too small.
[[noreturn]] void __chk_fail() {
  EndAfterOverrun("*** buffer overflow detected ***: terminated\r\n");
}

}  // extern "C"
