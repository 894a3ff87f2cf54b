// A text file open for writing: standard output or the output file. Text is
// gathered in a buffer and written out in large blocks, or line by line when
// the file is a console.
#ifndef YARB2DUNQ_TEXT_TEXT_OUTPUT_H_
#define YARB2DUNQ_TEXT_TEXT_OUTPUT_H_

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/platform.h"

struct TextOutput {
  platform::FileHandle handle = -1;
  platform::HandleType type = platform::HandleType::kOther;
  // How much text is gathered before it is written out.
  std::size_t blockSize = 256 * 1024;
  // buffer[0, used) is text not yet written out; the rest, up to
  // capacity, is room for more. (Not zeroed: every byte is written before
  // it is read.)
  std::unique_ptr<char[]> buffer;
  std::size_t capacity = 0;
  std::size_t used = 0;

  // Where a file's due text is written while more is gathered (see
  // WriteBehind): the worker's thread, given text[begin, end) to write out,
  // ahead of the gathered text, which keeps what did not go out. Null where
  // text is written out in turn.
  platform::Worker* worker = nullptr;
  struct Given {
    std::unique_ptr<char[]> text;
    std::size_t capacity = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    // Whether the worker has it, and what its write gave.
    bool busy = false;
    platform::ErrorCode result = platform::kSuccess;
  } given;

  // Whether a write to the file has failed: nothing is written after it
  // unless asked for.
  bool writeFailed = false;

  TextOutput() = default;
  TextOutput(const TextOutput&) = delete;
  TextOutput& operator=(const TextOutput&) = delete;
  // A run that ends through a failure elsewhere (a read, standard output)
  // still writes out what it gathered, so that the file holds every record
  // converted before it. After a failed write it writes nothing: the file
  // then holds exactly the bytes that the system took before the failure,
  // whether its text went out in turn or behind.
  ~TextOutput();
};

// From now on, writes a file's due text out on a second thread while more
// is gathered: the same bytes in the same order. A write that fails there
// fails the next write-out, as if it had failed then. False, and the text
// is written in turn, where no thread can be started.
bool StartWritingBehind(TextOutput& output);

// StartWritingBehind where a second thread pays.
void WriteBehind(TextOutput& output);

// Makes room for at least `size` bytes after the gathered text.
char* GrowFor(TextOutput& output, std::size_t size);

// Room for at least `size` bytes after the gathered text: the caller writes
// its text there and adds its length to `used`.
inline char* RoomFor(TextOutput& output, std::size_t size) {
  if (output.capacity - output.used < size) [[unlikely]] {
    return GrowFor(output, size);
  }
  return output.buffer.get() + output.used;
}

// Writes out all the gathered text, after what the worker was given. On
// failure the bytes that did go out are removed from it, so that writing
// out again never repeats them.
platform::ErrorCode WriteOut(TextOutput& output);

// How much gathered text makes it due to be written out: a block, or any
// at all for a console, which takes every line at once. (A handle of
// unknown type fails at once, at the first line written to it.)
inline std::size_t DueSize(const TextOutput& output) {
  return output.type == platform::HandleType::kOther ? output.blockSize : 0;
}

// The size of a page of a file: a block written out when due is a whole
// number of them, and the rest stays gathered.
inline constexpr std::size_t kWritePageBytes = 4096;

// Writes out the gathered text when it is due: all of it to a console, and
// whole pages of it to a file.
platform::ErrorCode WriteOutWhenDue(TextOutput& output);

// Adds `text`, then writes out when due. Text as long as a block goes
// straight to the file, after what was gathered before it.
platform::ErrorCode WriteText(TextOutput& output, std::string_view text);

// Adds `text` and a line break, then writes out when due.
platform::ErrorCode WriteLine(TextOutput& output, std::string_view text);

// Writes out all the gathered text and waits until the second thread, if
// any, has written what it was given, then ends that thread: every byte has
// then gone out, or the write that failed is reported.
platform::ErrorCode FinishWriting(TextOutput& output);

// Writes out the rest and closes the file.
platform::ErrorCode CloseOutput(TextOutput& output);

#endif  // YARB2DUNQ_TEXT_TEXT_OUTPUT_H_
