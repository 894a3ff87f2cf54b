#include "convert/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "read_in_pieces.h"

namespace {

std::vector<std::string> LinesOf(std::string_view bytes, std::size_t readSize) {
  LineReader reader;
  ReadFromString(reader, bytes, readSize);
  std::vector<std::string> lines;
  std::string_view line;
  bool haveLine = false;
  while (NextLine(reader, line, haveLine) == platform::kSuccess && haveLine) {
    lines.emplace_back(line);
  }
  return lines;
}

TEST(NextLine, FollowsTheTextFileRulesWhateverTheReadSize) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string_view bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\nb\r\n", {"a", "b"}},
      {"last line without a break", {"last line without a break"}},
      {"\n\r\n\n", {"", "", ""}},
      {"A\rB\r\nC", {"AB", "C"}},
      {"one\rtwo\rthree\r", {"onetwothree"}},
      {"a\r\r\nb", {"a", "b"}},
      {"a\n\x1A"
       "b\nc\n",
       {"a"}},
      {"\x1A", {}},
      {"ab\x1A"
       "cd\r\nef\x1A\ngh",
       {"ab", "ef", "gh"}},
      {"\r\x1A"
       "x\ny",
       {"", "y"}},
      {"a\x1A\x1A\nb", {"a", "b"}},
      {std::string_view("a\0b\n\0\n", 6), {std::string("a\0b", 3), std::string(1, '\0')}},
      {"\x01\x7F\xFF\t\n", {"\x01\x7F\xFF\t"}},
  };
  for (const auto& testCase : cases) {
    for (const std::size_t readSize : {1UL, 2UL, 3UL, 7UL, 1UL << 20}) {
      EXPECT_EQ(LinesOf(testCase.bytes, readSize), testCase.lines)
          << testCase.bytes << " read " << readSize << " at a time";
    }
  }
}

TEST(NextLine, ReadsLinesLongerThanItsBuffer) {
  const std::string longLine(3 * 1024 * 1024 + 17, 'x');
  const std::string bytes = "short\r\n" + longLine + "\r\nend";
  EXPECT_EQ(LinesOf(bytes, 64 * 1024), (std::vector<std::string>{"short", longLine, "end"}));
}

platform::ErrorCode FailToRead(platform::FileHandle, char*, std::size_t, std::size_t& bytesRead) {
  bytesRead = 0;
  return 5;
}

TEST(NextLine, PassesOnAFailedRead) {
  LineReader reader;
  reader.read = FailToRead;
  std::string_view line;
  bool haveLine = true;
  EXPECT_EQ(NextLine(reader, line, haveLine), 5U);
  EXPECT_FALSE(haveLine);
}

}  // namespace
