// What a list's bytes tell of its encoding.
#include "check/list_encoding.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

TEST(IsUtf8WithSequences, TakesWellFormedSequencesOnly) {
  const struct {
    std::string_view line;
    bool utf8;
  } cases[] = {
      {"CS>site>C:\\www>index.html>", false},       // ASCII alone has no sequence
      {"CS>\xD0\xA4\xD0\xBE>C:\\f>i>", true},       // Cyrillic, two bytes each
      {"\xE2\x82\xAC", true},                       // three bytes
      {"site\xF0\x9F\x98\x80", true},               // four bytes
      {"CS>\xD4\xEE\xF0\xF3\xEC>C:\\f>i>", false},  // code page 1251
      {"\xC0\x80", false},                          // an overlong zero
      {"\xE0\x9F\xBF", false},                      // an overlong of three bytes
      {"\xED\xA0\x80", false},                      // a surrogate
      {"\xF4\x90\x80\x80", false},                  // past U+10FFFF
      {"\xD0", false},                              // cut at the end
      {"\xD0\x41", false},                          // a lead without its follower
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(IsUtf8WithSequences(testCase.line), testCase.utf8) << testCase.line;
  }
}

TEST(LooksLikeUtf16, FindsZeroBytesBesideAsciiOnOneSide) {
  const struct {
    std::string_view start;
    bool utf16;
  } cases[] = {
      {"\xFF\xFE"sv, true},
      {"\xFE\xFF"sv, true},
      {"C\0S\0>\0a\0"sv, true},
      {"\0C\0S\0>"sv, true},
      // U+0401 has no zero byte; the rest of the text has them.
      {"C\0S\0>\0\x01\x04>\0C\0:\0\\\0>\0i\0>\0\r\0\n\0"sv, true},
      {"a\0b"sv, false},
      {"CS>a\0b>C:\\a>i>"sv, false},
      {"C\0S\0\0>"sv, false},  // zero bytes on both sides
      {"CS>a>C:\\a>i>"sv, false},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(LooksLikeUtf16(testCase.start), testCase.utf16) << testCase.start.size();
  }
}

// After a UTF-8 byte order mark: text of an ANSI code page (whose mend is
// to delete the mark) or UTF-8, judged by whole lines, or by the bytes
// less a character that a read may have cut.
TEST(IsAnsiAfterByteOrderMark, TellsCodePageTextFromUtf8) {
  const struct {
    std::string_view start;
    bool ansi;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "CS>\xCF\xEE\xF7\xF2\xE0>C:\\p>i>\r\n",
       true},
      {"\xEF\xBB\xBF"
       "CS>\xD0\x9F\xD0\xBE>C:\\p>i>\r\n",
       false},
      {"\xEF\xBB\xBF"
       "CS>a>C:\\p>i>\r\n",
       false},
      // The cut line after the last break is not judged.
      {"\xEF\xBB\xBF"
       "CS>a>C:\\p>i>\r\nCS>\xCF\xEE",
       false},
      // One long line, cut in a character.
      {"\xEF\xBB\xBF"
       "CS>\xD0\x9F\xD0",
       false},
      {"\xEF\xBB\xBF"
       "CS>\xCF\xEE\xF7\xF2\xE0",
       true},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(IsAnsiAfterByteOrderMark(testCase.start), testCase.ansi) << testCase.start;
  }
}

}  // namespace
