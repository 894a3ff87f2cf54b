#include "text/failure.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <new>

std::string_view KindName(FailureKind kind) {
  return kind == FailureKind::kOutOfMemory ? "EOutOfMemory" : "EInOutError";
}

std::string IoErrorMessage(platform::ErrorCode code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 106:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

// Not inlined, so that the return address is the caller's place.
[[gnu::noinline]] void FailIo(platform::ErrorCode code) {
  throw Failure{FailureKind::kInOutError, IoErrorMessage(code),
                platform::CodeOffset(__builtin_return_address(0))};
}

namespace {

Failure OutOfMemoryFailureAt(std::uint32_t place) {
  return Failure{FailureKind::kOutOfMemory, "Out of memory", place};
}

}  // namespace

[[gnu::noinline]] Failure OutOfMemoryFailure() {
  return OutOfMemoryFailureAt(platform::CodeOffset(__builtin_return_address(0)));
}

[[gnu::noinline]] void FailForWantOfMemory() {
  ReleaseMemoryReserve();
  throw OutOfMemoryFailureAt(platform::CodeOffset(__builtin_return_address(0)));
}

std::string_view FormatErrorReport(const Failure& failure, std::string_view moduleName,
                                   std::span<char> buffer) {
  std::array<char, 9> place{};
  std::snprintf(place.data(), place.size(), "%08X", static_cast<unsigned>(failure.place));
  const std::string_view message = failure.message;
  const bool fullStop = !message.empty() && !message.ends_with('.');
  constexpr std::size_t kModule = 3;
  std::string_view pieces[] = {"Exception ",
                               KindName(failure.kind),
                               " in module ",
                               moduleName,
                               " at ",
                               place.data(),
                               ".\r\n",
                               message,
                               fullStop ? "." : "",
                               "\r\n"};
  // A module name too long for the buffer is cut, so that the rest stays.
  std::size_t others = 0;
  for (const std::string_view piece : pieces) {
    others += piece.size();
  }
  others -= moduleName.size();
  pieces[kModule] = moduleName.substr(0, buffer.size() - std::min(buffer.size(), others));
  std::size_t length = 0;
  for (const std::string_view piece : pieces) {
    length += piece.copy(buffer.data() + length, buffer.size() - length);
  }
  return {buffer.data(), length};
}

namespace {

// Enough to throw a failure and write the report, whatever the C++ run-time
// could or could not set aside for that at start.
constexpr std::size_t kMemoryReserveSize = 64 * 1024;
void* MemoryReserve = nullptr;

// Called by operator new when memory has run out: releases the reserve, so
// that the exception and the report find room, and throws.
void OnOutOfMemory() {
  ReleaseMemoryReserve();
  std::set_new_handler(nullptr);
  throw std::bad_alloc();
}

}  // namespace

bool ReserveMemoryForFailures() {
  MemoryReserve = std::malloc(kMemoryReserveSize);
  if (MemoryReserve == nullptr) {
    return false;
  }
  std::set_new_handler(OnOutOfMemory);
  return true;
}

void ReleaseMemoryReserve() {
  std::free(MemoryReserve);
  MemoryReserve = nullptr;
}
