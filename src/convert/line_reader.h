// Reads a text file line by line, as the list file's text rules say:
// a line ends at LF or CR LF; any other CR is dropped; a 0x1A at the start of
// a line ends the input, and inside a line ends that line's text (the rest of
// the physical line is skipped); the last line needs no line break. Lines may
// be of any length: memory grows with the longest line, not with the file.
#ifndef YARB2DUNQ_CONVERT_LINE_READER_H_
#define YARB2DUNQ_CONVERT_LINE_READER_H_

#include <cstddef>
#include <string_view>

#include "convert/line_scan.h"
#include "platform/platform.h"

using ReadFunction = platform::ErrorCode (*)(platform::FileHandle handle, char* buffer,
                                             std::size_t size, std::size_t& bytesRead);

struct LineReader {
  platform::FileHandle handle = -1;
  // Where the bytes come from: the file, or a test's stand-in.
  ReadFunction read = platform::ReadBytes;

  // How much the first read asks for; the buffer doubles from there when a
  // line does not fit. It is also how much of the buffer is scanned at a
  // time.
  std::size_t initialCapacity = 256 * 1024;

  // The bytes read and not yet taken are buffer[begin, end). The buffer
  // has kScanSlack bytes past its capacity, and buffer[end] is kept 0, so
  // that a line's end is tested without a second bound.
  char* buffer = nullptr;
  std::size_t capacity = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
  bool endOfFile = false;

  // The bits of buffer[scannedBegin, scannedEnd), that ScanBlocks gave:
  // initialCapacity bytes at most (and kMaxScanBytes), from the front of the
  // buffer or, after a line longer than that, from the line after it.
  ScanBits bits{nullptr, nullptr};
  std::size_t scannedBegin = 0;
  std::size_t scannedEnd = 0;

  // For the line that NextLine gave last: true when it was a plain line
  // (no control byte but its LF or CR LF end), taken as it stood in the
  // buffer; `scan` then holds its '>' marks.
  bool scanned = false;
  LineScan scan;

  LineReader() = default;
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;
  ~LineReader();
};

// Gives the next line in `line` (valid until the next call), or sets
// `haveLine` to false at the end of the input.
platform::ErrorCode NextLine(LineReader& reader, std::string_view& line, bool& haveLine);

#endif  // YARB2DUNQ_CONVERT_LINE_READER_H_
