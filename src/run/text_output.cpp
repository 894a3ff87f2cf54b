/*
 * Gathers lines in a growing buffer and writes them out through the platform layer. WriteLine
 * appends a line with CRLF and calls WriteOutWhenDue. That flushes at once for a console or an
 * unknown handle, but for other handles only from kOutputBlockSize bytes on. CloseOutput flushes
 * the rest and closes the handle. The destructor flushes whatever an output not yet closed still
 * holds.
 */
#include "run/text_output.h"

#include <algorithm>
#include <cstring>

TextOutput::~TextOutput() {
  if (handle != -1) {
    WriteOut(*this);
  }
}

char* RoomFor(TextOutput& output, std::size_t size) {
  // Grows to at least double: with 128 bytes, 100 used, 40 wanted, the buffer becomes 256.
  if (output.buffer.size() - output.used < size) {
    output.buffer.resize(std::max(output.used + size, 2 * output.buffer.size()));
  }
  return output.buffer.data() + output.used;
}

platform::ErrorCode WriteOut(TextOutput& output) {
  if (output.type == platform::HandleType::kUnknown) {
    // An unknown handle type fails every flush and keeps the gathered bytes.
    return platform::kErrorNoStandardOutput;
  }
  if (output.used == 0) {
    return platform::kSuccess;
  }
  std::size_t written = 0;
  const platform::ErrorCode result = platform::WriteBytes(
      output.handle, std::string_view(output.buffer.data(), output.used), written);
  // Unwritten bytes move to the front, so a partial or failed write loses nothing and the next
  // flush resumes in order.
  std::memmove(output.buffer.data(), output.buffer.data() + written, output.used - written);
  output.used -= written;
  return result;
}

platform::ErrorCode WriteOutWhenDue(TextOutput& output) {
  // A console takes every line at once; a handle of unknown type fails at
  // once, at the first line written to it.
  if (output.type != platform::HandleType::kOther || output.used >= kOutputBlockSize) {
    return WriteOut(output);
  }
  return platform::kSuccess;
}

platform::ErrorCode WriteLine(TextOutput& output, std::string_view text) {
  char* const at = RoomFor(output, text.size() + 2);
  text.copy(at, text.size());
  at[text.size()] = '\r';
  at[text.size() + 1] = '\n';
  output.used += text.size() + 2;
  return WriteOutWhenDue(output);
}

platform::ErrorCode CloseOutput(TextOutput& output) {
  const platform::ErrorCode result = WriteOut(output);
  if (result != platform::kSuccess) {
    return result;
  }
  const platform::FileHandle handle = output.handle;
  // Cleared before closing, so the destructor never writes again, even if closing fails; after a
  // failed flush the handle stays and the destructor retries.
  output.handle = -1;
  return platform::CloseFile(handle);
}
