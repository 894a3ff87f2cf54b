#include "check/mended_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The copy of `list` given in pieces of `pieceSize` bytes.
std::string CopyOf(std::string_view list, const std::vector<LineMend>& mends,
                   std::size_t pieceSize) {
  MendedCopy copy;
  copy.mends = mends;
  std::string out;
  for (std::size_t at = 0; at < list.size(); at += pieceSize) {
    CopyMended(copy, list.substr(at, pieceSize), out);
  }
  return out;
}

// Every byte but a mended line's text stays: line ends of any kind,
// comments, blank lines, the closing Ctrl-Z after a line's text; wherever
// the pieces of the list end.
TEST(CopyMended, ChangesOnlyTheMendedLinesText) {
  const std::string list =
      "SC>a>C:\\a>i>\r\n; comment\r\n\r\nCS>b>C:\\b>i\r\r\nFT>.c>c/c>\nRC>d>h>80>p>\x1A  \r\n";
  const std::vector<LineMend> mends = {
      {1, 12, "CS>a>C:\\a>i>"},
      {4, 11, "CS>b>C:\\b>i>"},
      {6, 12, "CR>d>h>80>p>"},
  };
  const std::string expected =
      "CS>a>C:\\a>i>\r\n; comment\r\n\r\nCS>b>C:\\b>i>\r\r\nFT>.c>c/c>\nCR>d>h>80>p>\x1A  \r\n";
  for (std::size_t pieceSize = 1; pieceSize <= list.size(); ++pieceSize) {
    EXPECT_EQ(CopyOf(list, mends, pieceSize), expected) << pieceSize;
  }
  // With no mend, the list itself; a last line without a line end too.
  EXPECT_EQ(CopyOf(list, {}, 7), list);
  EXPECT_EQ(CopyOf("FT>.a>b/a>\nSC>a>C:\\a>i>", {{2, 12, "CS>a>C:\\a>i>"}}, 5),
            "FT>.a>b/a>\nCS>a>C:\\a>i>");
}

// A mend that joins a wrapped record's two lines takes the second away,
// with its line end; the lines after it are counted and mended as before.
TEST(CopyMended, TakesAwayTheLineThatAMendJoined) {
  const std::string list = "CF>n>h>80>p>Local \r\nNews>\r\nSC>a>C:\\a>i>\nCS>b>C:\\my \nsite>i>";
  const std::vector<LineMend> mends = {
      {1, 18, "CF>n>h>80>p>Local News>", true},
      {3, 12, "CS>a>C:\\a>i>"},
      {4, 11, "CS>b>C:\\my site>i>", true},
  };
  for (std::size_t pieceSize = 1; pieceSize <= list.size(); ++pieceSize) {
    EXPECT_EQ(CopyOf(list, mends, pieceSize),
              "CF>n>h>80>p>Local News>\r\nCS>a>C:\\a>i>\nCS>b>C:\\my site>i>\n")
        << pieceSize;
  }
}

}  // namespace
