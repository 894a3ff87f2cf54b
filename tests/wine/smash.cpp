// Overruns a buffer on its own stack on purpose, as an attack would: the
// stack protector of the Windows programs must end the process before the
// function returns into the overwritten frame. "canary" overwrites the
// frame byte by byte; "copy" overflows a fortified memcpy, which the
// protector's run-time stops before it writes.
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// The count comes through a volatile, so that the compiler cannot see the
// overrun coming.
volatile std::size_t OverwriteCount = 64;

[[gnu::noinline]] int OverwriteFrame() {
  char buffer[8];
  char* volatile at = buffer;
  for (std::size_t i = 0; i < OverwriteCount; ++i) {
    at[i] = 'x';
  }
  return buffer[0];
}

[[gnu::noinline]] int OverflowCopy(const char* text, std::size_t size) {
  char buffer[8];
  std::memcpy(buffer, text, size);
  return buffer[0];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  static const char kText[64] = "more than eight bytes, far more than eight bytes";
  const int result = mode == "canary"
                         ? OverwriteFrame()
                         : OverflowCopy(kText, sizeof kText - static_cast<unsigned>(argc));
  std::printf("not stopped: %d\n", result);
  return 0;
}
