#include "run/text_output.h"

TextOutput::~TextOutput() {
  if (handle != -1) {
    WriteOut(*this);
  }
}

platform::ErrorCode WriteOut(TextOutput& output) {
  if (output.type == platform::HandleType::kUnknown) {
    return platform::kErrorNoStandardOutput;
  }
  if (output.pending.empty()) {
    return platform::kSuccess;
  }
  std::size_t written = 0;
  const platform::ErrorCode result = platform::WriteBytes(output.handle, output.pending, written);
  output.pending.erase(0, written);
  return result;
}

platform::ErrorCode WriteOutWhenDue(TextOutput& output) {
  // A console takes every line at once; a handle of unknown type fails at
  // once, at the first line written to it.
  if (output.type != platform::HandleType::kOther || output.pending.size() >= kOutputBlockSize) {
    return WriteOut(output);
  }
  return platform::kSuccess;
}

platform::ErrorCode WriteLine(TextOutput& output, std::string_view text) {
  output.pending += text;
  output.pending += "\r\n";
  return WriteOutWhenDue(output);
}

platform::ErrorCode CloseOutput(TextOutput& output) {
  const platform::ErrorCode result = WriteOut(output);
  if (result != platform::kSuccess) {
    return result;
  }
  const platform::FileHandle handle = output.handle;
  output.handle = -1;
  return platform::CloseFile(handle);
}
