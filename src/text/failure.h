// The one kind of error that ends a run: a failed I/O check or an exhausted
// memory. It is thrown where the failure is detected and caught only by
// main, which writes the error report.
#ifndef YARB2DUNQ_TEXT_FAILURE_H_
#define YARB2DUNQ_TEXT_FAILURE_H_

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

// kReaderGone: the reader of standard output has gone, where the run ends
// quietly then (see EndQuietlyWhenReaderGoes).
enum class FailureKind { kInOutError, kOutOfMemory, kReaderGone };

struct Failure {
  FailureKind kind;
  std::string message;
  // Where the failure was detected: a code address relative to the
  // program's load address.
  std::uint32_t place;
};

// "EInOutError" or "EOutOfMemory".
std::string_view KindName(FailureKind kind);

// The message of a failed I/O check with the result code `code`.
std::string IoErrorMessage(platform::ErrorCode code);

// Throws the Failure of a failed I/O check with the result code `code`,
// placed at the caller.
[[noreturn]] void FailIo(platform::ErrorCode code);

// The I/O check that follows every text-file operation: throws a Failure
// when `code` is not kSuccess, placed where the check stands. Inline, so
// that a passed check costs a test and nothing more.
inline void CheckIo(platform::ErrorCode code) {
  if (code != platform::kSuccess) [[unlikely]] {
    FailIo(code);
  }
}

// The Failure for exhausted memory, placed at the caller.
Failure OutOfMemoryFailure();

// The text of the error report, with CR LF line breaks, formed in `buffer`
// without allocating: when memory has run out, the report is still made. A
// module name too long for the buffer is cut.
std::string_view FormatErrorReport(const Failure& failure, std::string_view moduleName,
                                   std::span<char> buffer);

// Keeps memory back at the start of a run, and makes running out of memory
// release it before the failure is thrown: throwing and reporting need a
// little memory of their own. False when even that memory is not there.
bool ReserveMemoryForFailures();

// Gives the kept-back memory free; called where memory has run out.
void ReleaseMemoryReserve();

// Where a call for memory other than operator new found none: gives the
// kept-back memory free and throws the Failure for exhausted memory, placed
// at the caller.
[[noreturn]] void FailForWantOfMemory();

#endif  // YARB2DUNQ_TEXT_FAILURE_H_
