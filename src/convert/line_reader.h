// Reads a text file line by line, as the list file's text rules say:
// a line ends at LF or CR LF; any other CR is dropped; a 0x1A at the start of
// a line ends the input, and inside a line ends that line's text (the rest of
// the physical line is skipped); the last line needs no line break. Lines may
// be of any length: memory grows with the longest line, not with the file.
#ifndef YARB2DUNQ_CONVERT_LINE_READER_H_
#define YARB2DUNQ_CONVERT_LINE_READER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "convert/line_scan.h"
#include "platform/platform.h"

// How much a reader's first read asks for, unless the file is known to be
// shorter.
inline constexpr std::size_t kReadBufferBytes = 256 * 1024;

using ReadFunction = platform::ErrorCode (*)(platform::FileHandle handle, char* buffer,
                                             std::size_t size, std::size_t& bytesRead);

struct LineReader {
  platform::FileHandle handle = -1;
  // Where the bytes come from: the file, or a test's stand-in.
  ReadFunction read = platform::ReadBytes;

  // How much the first read asks for; the buffer doubles from there when a
  // line does not fit. It is also how much of the buffer is scanned at a
  // time.
  std::size_t initialCapacity = kReadBufferBytes;
  // The size of a disk file as it was opened; 0 when not known (a pipe or
  // a device).
  std::uint64_t fileSize = 0;

  // The bytes read and not yet taken are buffer[begin, end). The buffer
  // has kScanSlack bytes past its capacity, and buffer[end] is kept 0, so
  // that a line's end is tested without a second bound.
  char* buffer = nullptr;
  std::size_t capacity = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool endOfFile = false;

  // The bits of buffer[scannedBegin, scannedEnd), that ScanBlocks gave:
  // initialCapacity bytes at most, from the front of the buffer or, after a
  // line longer than that, from the line after it.
  ScanBits bits{nullptr, nullptr};
  std::size_t scannedBegin = 0;
  std::size_t scannedEnd = 0;
  // How many times the bits were brought up to date: whoever looked at the
  // scanned part's bytes knows by it whether they are still those.
  std::uint64_t scans = 0;

  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();
};

// The first read's size for a file of `fileSize` bytes: whole pages enough
// for all of it, up to kReadBufferBytes, so that a short list takes a short
// buffer (a large one the C library would map and unmap on its own).
constexpr std::size_t InitialCapacityFor(std::uint64_t fileSize) {
  constexpr std::size_t kPageBytes = 4096;
  return fileSize >= kReadBufferBytes
             ? kReadBufferBytes
             : static_cast<std::size_t>(fileSize / kPageBytes + 1) * kPageBytes;
}

// Reads on until `wanted` bytes (at most the first read's size) are
// buffered after the last line taken, or the file ends: the bytes that the
// check looks at ahead of the lines.
platform::ErrorCode ReadAhead(LineReader& reader, std::size_t wanted);

// Opens the file `name` for `reader`, its first read sized to the file.
platform::ErrorCode OpenForLines(LineReader& reader, const std::string& name);

// What NextLine took out of a line's text besides its line break: the
// check of a list tells the user of it.
struct LineDrops {
  // Where the first lone CR stood: the line's text from there on came
  // after it. npos when the line had none.
  std::size_t carriageReturn = std::string_view::npos;
  // Whether a 0x1A ended the line's text before its line break, and
  // whether what it cut off was only blanks and 0x1A bytes.
  bool endOfText = false;
  bool cutOnlyBlanks = false;
};

// Gives the next line in `line` (valid until the next call), or sets
// `haveLine` to false at the end of the input: any line, found byte by
// byte. The plain lines of the scanned part come faster, with their marks,
// from NextScannedLine (below); the two may be used in turn. Where `drops`
// is given, it tells what was taken out of the line.
platform::ErrorCode NextLine(LineReader& reader, std::string_view& line, bool& haveLine,
                             LineDrops* drops = nullptr);

// The plain lines of the reader's scanned part, taken one after another
// with NextScannedLine: a copy of the reader's place in its buffer, so that
// a loop over them keeps it in registers. EndScannedLines gives the place
// back to the reader. Places are counted from the scanned part's first
// byte, as its bits are.
struct ScannedLines {
  const char* text;
  ScanBits bits;
  std::size_t end;
  std::size_t begin;
};

inline ScannedLines BeginScannedLines(const LineReader& reader) {
  return {reader.buffer + reader.scannedBegin, reader.bits, reader.scannedEnd - reader.scannedBegin,
          reader.begin - reader.scannedBegin};
}

inline void EndScannedLines(LineReader& reader, const ScannedLines& lines) {
  reader.begin = reader.scannedBegin + lines.begin;
}

// Takes the next line when it is a plain line (no control byte but the LF
// or CR LF that ends it) whole in the scanned part, with its scan; gives
// false, and takes nothing, for any other line.
inline bool NextScannedLine(ScannedLines& lines, std::string_view& line, LineScan& scan) {
  if (lines.begin >= lines.end) {
    return false;
  }
  ScanLineInBlocks(lines.bits, lines.begin, scan);
  const std::size_t control = lines.begin + scan.control;
  if (control >= lines.end) {
    return false;
  }
  // The byte after the scanned part is one read, or the 0 kept past them.
  // CR LF is tested with both bytes at once.
  const bool crLf = std::memcmp(lines.text + control, "\r\n", 2) == 0;
  if (!crLf && lines.text[control] != '\n') {
    return false;
  }
  line = std::string_view(lines.text + lines.begin, control - lines.begin);
  lines.begin = control + (crLf ? 2 : 1);
  return true;
}

#endif  // YARB2DUNQ_CONVERT_LINE_READER_H_
