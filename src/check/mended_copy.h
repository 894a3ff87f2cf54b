// The mended copy of a list: its bytes as they are, but for the lines that
// have a sure mend, whose text is the mend's. Pure: pieces of the list in,
// pieces of the copy out.
#ifndef YARB2DUNQ_CHECK_MENDED_COPY_H_
#define YARB2DUNQ_CHECK_MENDED_COPY_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A line's mend: line `number` (from 1, as the list's line feeds count
// them), whose first `size` bytes, its text as the reader gave it, give
// way to `text`; the bytes after them (its line end, a closing Ctrl-Z)
// stay. A mend that `joinsNextLine` holds that line's text too: the next
// line goes, with its line end.
struct LineMend {
  std::uint64_t number;
  std::size_t size;
  std::string text;
  bool joinsNextLine = false;
};

// Where the copy stands: the mends in the order of their lines, the next
// one to make, the line, the bytes of a mended line's text still to pass
// over, and whether the line is one that a mend joined to the line before.
struct MendedCopy {
  std::span<const LineMend> mends;
  std::size_t next = 0;
  std::uint64_t line = 1;
  bool atLineStart = true;
  std::size_t toPassOver = 0;
  bool nextLineJoined = false;
  bool inJoinedLine = false;
};

// Appends to `out` the copy of `piece`, the list's next bytes.
void CopyMended(MendedCopy& copy, std::string_view piece, std::string& out);

#endif  // YARB2DUNQ_CHECK_MENDED_COPY_H_
