/*
 * Turns platform error codes and exhausted memory into Failure values and formats them as a
 * two-line report. CheckIo and OutOfMemoryFailure record the code offset of their own return
 * address, so a failure's place is the calling site. FormatErrorReport prints that place as eight
 * hex digits after the kind's name and the module name.
 */
#include "run/failure.h"

#include <array>
#include <cstdio>

// Any kind other than kInOutError is named EOutOfMemory.
std::string_view KindName(FailureKind kind) {
  return kind == FailureKind::kInOutError ? "EInOutError" : "EOutOfMemory";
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
      // A code without a name is given by number: 32 gives "I/O error 32".
      return "I/O error " + std::to_string(code);
  }
}

// Not inlined, so that the return address is the caller's place.
[[gnu::noinline]] void CheckIo(platform::ErrorCode code) {
  if (code != platform::kSuccess) {
    throw Failure{FailureKind::kInOutError, IoErrorMessage(code),
                  platform::CodeOffset(__builtin_return_address(0))};
  }
}

// Not inlined, as CheckIo, so that the place is the caller's; the Failure is returned, not thrown.
[[gnu::noinline]] Failure OutOfMemoryFailure() {
  return Failure{FailureKind::kOutOfMemory, "Out of memory",
                 platform::CodeOffset(__builtin_return_address(0))};
}

std::string FormatErrorReport(const Failure& failure, std::string_view moduleName) {
  std::array<char, 9> place{};
  // Nine bytes hold eight hex digits and the terminating null: 0x1A2B prints as 00001A2B.
  std::snprintf(place.data(), place.size(), "%08X", static_cast<unsigned>(failure.place));
  std::string report = "Exception ";
  report += KindName(failure.kind);
  report += " in module ";
  report += moduleName;
  report += " at ";
  report += place.data();
  report += ".\r\n";
  report += failure.message;
  // One full stop is added unless the message already ends with one; an empty message gets none,
  // leaving an empty second line.
  if (!failure.message.empty() && !failure.message.ends_with('.')) {
    report += '.';
  }
  report += "\r\n";
  return report;
}
