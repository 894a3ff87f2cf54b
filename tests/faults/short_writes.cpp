// A library to preload into the program under test: every write of more
// than YARB2DUNQ_SHORT_WRITE bytes writes only that many, and says so, as a
// pipe or a slow device may. The program must write the rest from where the
// short write stopped.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  using WriteFunction = ssize_t (*)(int, const void*, size_t);
  static const auto next = reinterpret_cast<WriteFunction>(dlsym(RTLD_NEXT, "write"));
  if (const char* most = std::getenv("YARB2DUNQ_SHORT_WRITE"); most != nullptr) {
    const auto limit = static_cast<size_t>(std::strtoul(most, nullptr, 10));
    if (limit > 0 && count > limit) {
      count = limit;
    }
  }
  return next(descriptor, bytes, count);
}
