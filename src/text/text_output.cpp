#include "text/text_output.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Ends the worker's thread, if there is one, once its write is waited for.
void StopWritingBehind(TextOutput& output) {
  if (output.worker != nullptr) {
    if (output.given.busy) {
      platform::WaitForWorker(*output.worker);
      output.given.busy = false;
    }
    platform::StopWorker(std::exchange(output.worker, nullptr));
  }
}

// What a write to the file gave; a failure is kept.
platform::ErrorCode Noted(TextOutput& output, platform::ErrorCode result) {
  if (result != platform::kSuccess) {
    output.writeFailed = true;
  }
  return result;
}

}  // namespace

TextOutput::~TextOutput() {
  if (handle != -1 && !writeFailed) {
    WriteOut(*this);
  }
  StopWritingBehind(*this);
}

char* GrowFor(TextOutput& output, std::size_t size) {
  // A file's buffer takes a due block and the addition that makes it due
  // from the first: it never grows again for additions of that size.
  const std::size_t capacity =
      std::max({output.used + size, 2 * output.capacity, DueSize(output) + size});
  std::unique_ptr<char[]> grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (output.used > 0) {
    std::memcpy(grown.get(), output.buffer.get(), output.used);
  }
  output.buffer = std::move(grown);
  output.capacity = capacity;
  return output.buffer.get() + output.used;
}

namespace {

// Writes out what the worker was given and did not write yet.
platform::ErrorCode WriteGiven(TextOutput& output) {
  TextOutput::Given& given = output.given;
  std::size_t written = 0;
  const platform::ErrorCode result = platform::WriteBytes(
      output.handle, std::string_view(given.text.get() + given.begin, given.end - given.begin),
      written);
  given.begin += written;
  return result;
}

void WriteGivenOnWorker(void* context) {
  TextOutput& output = *static_cast<TextOutput*>(context);
  output.given.result = WriteGiven(output);
}

// Waits for the worker's write, when it has one; then, after a failure,
// writes out what the worker was given and did not write.
platform::ErrorCode FinishGiven(TextOutput& output) {
  TextOutput::Given& given = output.given;
  if (given.busy) {
    platform::WaitForWorker(*output.worker);
    given.busy = false;
    if (given.result != platform::kSuccess) {
      return Noted(output, given.result);
    }
  }
  return given.begin < given.end ? Noted(output, WriteGiven(output)) : platform::kSuccess;
}

// Gives the worker the first `size` bytes of the gathered text, once it
// has written what it was given before: the rest is gathered on in the
// buffer that it wrote from, and the worker writes from the other.
platform::ErrorCode GiveToWorker(TextOutput& output, std::size_t size) {
  if (const platform::ErrorCode result = FinishGiven(output); result != platform::kSuccess) {
    return result;
  }
  if (size == 0) {
    return platform::kSuccess;  // less than a page gathered: nothing to give
  }
  TextOutput::Given& given = output.given;
  if (given.capacity < output.capacity) {
    given.text = std::make_unique_for_overwrite<char[]>(output.capacity);
    given.capacity = output.capacity;
  }
  std::memcpy(given.text.get(), output.buffer.get() + size, output.used - size);
  std::swap(given.text, output.buffer);
  std::swap(given.capacity, output.capacity);
  output.used -= size;
  given.begin = 0;
  given.end = size;
  given.busy = true;
  platform::WakeWorker(*output.worker);
  return platform::kSuccess;
}

// Writes out the first `size` bytes of the gathered text. The bytes that
// went out, all of them or, on failure, some, are removed from it, so that
// writing out again never repeats them.
platform::ErrorCode WriteOutFirst(TextOutput& output, std::size_t size) {
  if (output.type == platform::HandleType::kUnknown) {
    return Noted(output, platform::kErrorNoStandardOutput);
  }
  if (size == 0) {
    return platform::kSuccess;
  }
  std::size_t written = 0;
  const platform::ErrorCode result =
      platform::WriteBytes(output.handle, std::string_view(output.buffer.get(), size), written);
  std::memmove(output.buffer.get(), output.buffer.get() + written, output.used - written);
  output.used -= written;
  return Noted(output, result);
}

}  // namespace

bool StartWritingBehind(TextOutput& output) {
  output.worker = platform::StartWorker(WriteGivenOnWorker, &output);
  return output.worker != nullptr;
}

void WriteBehind(TextOutput& output) {
  if (platform::SecondThreadPays()) {
    StartWritingBehind(output);
  }
}

platform::ErrorCode WriteOut(TextOutput& output) {
  if (const platform::ErrorCode result = FinishGiven(output); result != platform::kSuccess) {
    return result;
  }
  return WriteOutFirst(output, output.used);
}

platform::ErrorCode WriteOutWhenDue(TextOutput& output) {
  if (output.used < DueSize(output)) {
    return platform::kSuccess;
  }
  if (output.type != platform::HandleType::kOther) {
    return WriteOut(output);
  }
  // Whole pages, so that every write but the last begins and ends on a page
  // of the file, which the system copies faster than pages it must share
  // between two writes. The rest waits for the next write.
  const std::size_t size = output.used - output.used % kWritePageBytes;
  return output.worker != nullptr ? GiveToWorker(output, size) : WriteOutFirst(output, size);
}

platform::ErrorCode WriteText(TextOutput& output, std::string_view text) {
  if (text.size() < output.blockSize) {
    text.copy(RoomFor(output, text.size()), text.size());
    output.used += text.size();
    return WriteOutWhenDue(output);
  }
  if (const platform::ErrorCode result = WriteOut(output); result != platform::kSuccess) {
    return result;
  }
  std::size_t written = 0;
  return Noted(output, platform::WriteBytes(output.handle, text, written));
}

platform::ErrorCode WriteLine(TextOutput& output, std::string_view text) {
  char* const at = RoomFor(output, text.size() + 2);
  text.copy(at, text.size());
  at[text.size()] = '\r';
  at[text.size() + 1] = '\n';
  output.used += text.size() + 2;
  return WriteOutWhenDue(output);
}

platform::ErrorCode FinishWriting(TextOutput& output) {
  const platform::ErrorCode result = WriteOut(output);
  if (result != platform::kSuccess) {
    return result;
  }
  StopWritingBehind(output);
  return platform::kSuccess;
}

platform::ErrorCode CloseOutput(TextOutput& output) {
  if (const platform::ErrorCode result = FinishWriting(output); result != platform::kSuccess) {
    return result;
  }
  const platform::FileHandle handle = output.handle;
  output.handle = -1;
  return platform::CloseFile(handle);
}
