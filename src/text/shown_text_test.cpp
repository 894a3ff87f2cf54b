/*
 * Tests AppendShown against a table of texts, each with its byte limit and the expected shown
 * bytes: escape sequences, zero bytes, code-page bytes kept as they are, and texts cut to `most`
 * bytes before escaping. It then checks that AppendQuoted appends after existing text.
 */
#include "text/shown_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(ShownText, ControlBytesInCaretNotationAndLongTextCut) {
  const struct {
    std::string_view text;
    std::size_t most;
    std::string_view shown;
  } cases[] = {
      {"C:\\www>index.html", 100, "C:\\www>index.html"},
      {"\x1B[2J\x1B]0;title\x07", 100, "^[[2J^[]0;title^G"},
      {"a\0b\tc\x7F\x1A"sv, 100, "a^@b^Ic^?^Z"},
      // Bytes of the ANSI code page stay for the console conversion.
      {"\xD4\xE0\xE9\xEB", 100, "\xD4\xE0\xE9\xEB"},
      {"abcdef", 3, "abc..."},
      {"abc", 3, "abc"},
      {"\x1B\x1B\x1B", 2, "^[^[..."},
  };
  for (const auto& testCase : cases) {
    std::string shown;
    AppendShown(shown, testCase.text, testCase.most);
    EXPECT_EQ(shown, testCase.shown) << testCase.text;
  }
  // The text already in `quoted` must stay ahead of the opening quote; CR and LF, 0x0D and 0x0A,
  // become ^M and ^J by XOR with 0x40.
  std::string quoted = "x ";
  AppendQuoted(quoted, "\r\n", 10);
  EXPECT_EQ(quoted, "x \"^M^J\"");
}

}  // namespace
