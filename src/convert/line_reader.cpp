#include "convert/line_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "text/failure.h"

namespace {

constexpr char kEndOfText = 0x1A;

// Brings the bits up to date from byte `changed` on, `changed` at or after
// scannedBegin: scans up to initialCapacity bytes from scannedBegin.
void Rescan(LineReader& reader, std::size_t changed) {
  const std::size_t scannedEnd = std::min(reader.end, reader.scannedBegin + reader.initialCapacity);
  const std::size_t firstBlock =
      (std::min(changed, scannedEnd) - reader.scannedBegin) / kBlockBytes;
  const std::size_t from = reader.scannedBegin + firstBlock * kBlockBytes;
  ScanBlocks(std::string_view(reader.buffer + from, scannedEnd - from),
             {reader.bits.controls + firstBlock, reader.bits.marks + firstBlock});
  reader.scannedEnd = scannedEnd;
  ++reader.scans;
}

// Makes room after the buffered bytes: moves them to the front, and grows
// the buffer when they fill it. Gives the position of the first byte whose
// bits are no longer known.
std::size_t MakeRoom(LineReader& reader) {
  std::size_t changed = reader.end;
  if (reader.begin > 0) {
    std::memmove(reader.buffer, reader.buffer + reader.begin, reader.end - reader.begin);
    reader.end -= reader.begin;
    reader.begin = 0;
    reader.scannedBegin = 0;
    changed = 0;
  }
  if (reader.end < reader.capacity) {
    return changed;
  }
  if (reader.bits.controls == nullptr) {
    const std::size_t words = ScanWordsFor(reader.initialCapacity);
    auto* both = static_cast<std::uint64_t*>(std::malloc(2 * words * sizeof(std::uint64_t)));
    if (both == nullptr) {
      FailForWantOfMemory();
    }
    reader.bits = {both, both + words};
  }
  const std::size_t capacity = reader.capacity == 0 ? reader.initialCapacity : reader.capacity * 2;
  char* grown = static_cast<char*>(std::realloc(reader.buffer, capacity + kScanSlack));
  if (grown == nullptr) {
    FailForWantOfMemory();
  }
  reader.buffer = grown;
  reader.capacity = capacity;
  return changed;
}

// Reads more bytes after the buffered ones, and scans them as far as the
// scanned part reaches; sets endOfFile when none come.
platform::ErrorCode ReadMore(LineReader& reader) {
  const std::size_t changed = MakeRoom(reader);
  std::size_t bytesRead = 0;
  const platform::ErrorCode result = reader.read(reader.handle, reader.buffer + reader.end,
                                                 reader.capacity - reader.end, bytesRead);
  reader.end += bytesRead;
  reader.endOfFile = result == platform::kSuccess && bytesRead == 0;
  reader.buffer[reader.end] = '\0';
  Rescan(reader, changed);
  return result;
}

// Removes every CR from the text in place, from `from`, the first one, on;
// gives the text's new length.
std::size_t DropCarriageReturns(char* text, char* from, std::size_t length) {
  char* to = from;
  for (const char* const stop = text + length; from != stop; ++from) {
    if (*from != '\r') {
      *to++ = *from;
    }
  }
  return static_cast<std::size_t>(to - text);
}

}  // namespace

platform::ErrorCode ReadAhead(LineReader& reader, std::size_t wanted) {
  wanted = std::min(wanted, reader.initialCapacity);
  while (reader.end - reader.begin < wanted && !reader.endOfFile) {
    if (const platform::ErrorCode result = ReadMore(reader); result != platform::kSuccess) {
      return result;
    }
  }
  return platform::kSuccess;
}

platform::ErrorCode OpenForLines(LineReader& reader, const std::string& name) {
  constexpr std::uint64_t kNotKnown = UINT64_MAX;  // left so for a pipe or a device
  std::uint64_t size = kNotKnown;
  const platform::ErrorCode result = platform::OpenForReading(name, reader.handle, &size);
  reader.fileSize = size == kNotKnown ? 0 : size;
  reader.initialCapacity = InitialCapacityFor(size == kNotKnown ? kReadBufferBytes : size);
  return result;
}

LineReader::~LineReader() {
  std::free(buffer);
  std::free(bits.controls);
}

platform::ErrorCode NextLine(LineReader& reader, std::string_view& line, bool& haveLine,
                             LineDrops* drops) {
  haveLine = false;
  while (reader.begin == reader.end && !reader.endOfFile) {
    if (const platform::ErrorCode result = ReadMore(reader); result != platform::kSuccess) {
      return result;
    }
  }
  if (reader.begin == reader.end || reader.buffer[reader.begin] == kEndOfText) {
    return platform::kSuccess;
  }

  // Finds the line break, reading on until it or the end of the file comes;
  // bytes already searched are not searched again.
  std::size_t searched = reader.begin;
  const char* lineFeed = nullptr;
  for (;;) {
    lineFeed = static_cast<const char*>(
        std::memchr(reader.buffer + searched, '\n', reader.end - searched));
    if (lineFeed != nullptr || reader.endOfFile) {
      break;
    }
    searched = reader.end - reader.begin;  // relative, as ReadMore moves the bytes
    if (const platform::ErrorCode result = ReadMore(reader); result != platform::kSuccess) {
      return result;
    }
    searched += reader.begin;
  }
  const std::size_t lineEnd =
      lineFeed == nullptr ? reader.end : static_cast<std::size_t>(lineFeed - reader.buffer);

  char* const text = reader.buffer + reader.begin;
  std::size_t length = lineEnd - reader.begin;
  // The CR of a CR LF goes; so would a lone one at the end of the file.
  if (length > 0 && text[length - 1] == '\r') {
    --length;
  }
  const void* const endOfText = std::memchr(text, kEndOfText, length);
  if (endOfText != nullptr) {
    length = static_cast<std::size_t>(static_cast<const char*>(endOfText) - text);
  }
  char* const carriageReturn = static_cast<char*>(std::memchr(text, '\r', length));
  if (drops != nullptr) {
    drops->endOfText = endOfText != nullptr;
    drops->cutOnlyBlanks =
        endOfText != nullptr &&
        std::all_of(static_cast<const char*>(endOfText),
                    static_cast<const char*>(text) + (lineEnd - reader.begin), [](char c) {
                      return static_cast<unsigned char>(c) <= 0x20 || c == kEndOfText;
                    });
    drops->carriageReturn = carriageReturn == nullptr
                                ? std::string_view::npos
                                : static_cast<std::size_t>(carriageReturn - text);
  }
  if (carriageReturn != nullptr) {
    length = DropCarriageReturns(text, carriageReturn, length);
  }
  reader.begin = lineFeed == nullptr ? lineEnd : lineEnd + 1;
  if (reader.begin >= reader.scannedEnd && reader.begin < reader.end) {
    // Past the scanned part, after a line longer than it: the scan goes on
    // from the next line.
    reader.scannedBegin = reader.begin;
    Rescan(reader, reader.begin);
  }
  line = std::string_view(text, length);
  haveLine = true;
  return platform::kSuccess;
}
