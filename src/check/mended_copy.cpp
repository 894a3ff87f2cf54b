/*
 * Copies a list piece by piece, writing each mended line's text in place of its first bytes and
 * dropping any line a mend joined. MendedCopy carries the line count, next mend and bytes left to
 * skip across calls, so pieces must come in order.
 */
#include "check/mended_copy.h"

#include <algorithm>

void CopyMended(MendedCopy& copy, std::string_view piece, std::string& out) {
  while (!piece.empty()) {
    if (copy.atLineStart) {
      copy.atLineStart = false;
      copy.inJoinedLine = copy.nextLineJoined;
      copy.nextLineJoined = false;
      // A joined line never takes a mend, since its text is already inside the previous line's
      // mend.
      if (!copy.inJoinedLine && copy.next < copy.mends.size() &&
          copy.mends[copy.next].number == copy.line) {
        out += copy.mends[copy.next].text;
        copy.toPassOver = copy.mends[copy.next].size;
        copy.nextLineJoined = copy.mends[copy.next].joinsNextLine;
        ++copy.next;
      }
    }
    // The skip may run past this piece's end; the rest comes off the next piece.
    if (copy.toPassOver != 0) {
      const std::size_t passed = std::min(copy.toPassOver, piece.size());
      copy.toPassOver -= passed;
      piece.remove_prefix(passed);
      continue;
    }
    const std::size_t lineFeed = piece.find('\n');
    if (lineFeed == std::string_view::npos) {
      if (!copy.inJoinedLine) {
        out += piece;
      }
      return;
    }
    if (!copy.inJoinedLine) {
      out += piece.substr(0, lineFeed + 1);
    }
    piece.remove_prefix(lineFeed + 1);
    ++copy.line;
    copy.atLineStart = true;
  }
}
