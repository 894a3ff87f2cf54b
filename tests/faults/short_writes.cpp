// A library to preload into the program under test: writes take fewer
// bytes than they are given, and say so, as a pipe or a slow device may.
// YARB2DUNQ_SHORT_WRITE is either a number, the most that one write takes,
// or "all-but-one": every write of more than one byte takes all of its
// bytes but the last. The program must write the rest from where each
// short write stopped.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  using WriteFunction = ssize_t (*)(int, const void*, size_t);
  static const auto next = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  if (const char* most = std::getenv("YARB2DUNQ_SHORT_WRITE"); most != nullptr) {
    if (std::strcmp(most, "all-but-one") == 0) {
      if (count > 1) {
        --count;
      }
    } else if (const auto limit = static_cast<size_t>(std::strtoul(most, nullptr, 10));
               limit > 0 && count > limit) {
      count = limit;
    }
  }
  return next(descriptor, bytes, count);
}
