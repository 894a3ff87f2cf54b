// A library to preload into the program under test: the file named by
// YARB2DUNQ_VANISH is removed just before the program opens it, as if
// another program had removed it between the lookup and the conversion.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

using OpenFunction = int (*)(const char*, int, ...);

int RemoveThenOpen(const char* symbol, const char* path, int flags, va_list arguments) {
  const char* vanishing = std::getenv("YARB2DUNQ_VANISH");
  if (vanishing != nullptr && std::strcmp(path, vanishing) == 0) {
    unlink(path);
  }
  const auto next = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, symbol));
  const mode_t mode = (flags & O_CREAT) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
  return next(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int result = RemoveThenOpen("open", path, flags, arguments);
  va_end(arguments);
  return result;
}

extern "C" int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const int result = RemoveThenOpen("open64", path, flags, arguments);
  va_end(arguments);
  return result;
}
