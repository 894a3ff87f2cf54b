#include "convert/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "convert/line_scan.h"
#include "read_in_pieces.h"

namespace {

// The lines as the list conversion takes them: the plain lines of the
// scanned part, one after another, then one by NextLine, and so on; or,
// with `exactOnly`, all by NextLine. Counts those that the scan gave.
std::vector<std::string> LinesWithOneScanVersion(std::string_view bytes, std::size_t readSize,
                                                 std::size_t initialCapacity, bool exactOnly,
                                                 int* scannedCount) {
  LineReader reader;
  reader.initialCapacity = initialCapacity;
  ReadFromString(reader, bytes, readSize);
  std::vector<std::string> lines;
  std::string_view line;
  for (;;) {
    ScannedLines scanned = BeginScannedLines(reader);
    LineScan scan;
    while (!exactOnly && NextScannedLine(scanned, line, scan)) {
      lines.emplace_back(line);
      if (scannedCount != nullptr) {
        ++*scannedCount;
      }
    }
    EndScannedLines(reader, scanned);
    bool haveLine = false;
    if (NextLine(reader, line, haveLine) != platform::kSuccess || !haveLine) {
      return lines;
    }
    lines.emplace_back(line);
  }
}

// The same, with each version of the block scan that this processor can
// run: all must give the same lines, and the same count of scanned ones.
// The best comes last, so that ScanBlocks takes it again afterwards.
std::vector<std::string> LinesOf(std::string_view bytes, std::size_t readSize,
                                 std::size_t initialCapacity = LineReader().initialCapacity,
                                 bool exactOnly = false, int* scannedCount = nullptr) {
  std::vector<std::string> lines;
  int count = 0;
  const auto versions = ScanBlocksVersions();
  for (const auto& [name, version] : versions) {
    UseScanBlocksVersion(version);
    int versionCount = 0;
    std::vector<std::string> versionLines =
        LinesWithOneScanVersion(bytes, readSize, initialCapacity, exactOnly, &versionCount);
    if (version != versions.front().second) {
      EXPECT_EQ(versionLines, lines) << name;
      EXPECT_EQ(versionCount, count) << name;
    }
    lines = std::move(versionLines);
    count = versionCount;
  }
  if (scannedCount != nullptr) {
    *scannedCount += count;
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
      for (const bool exactOnly : {false, true}) {
        EXPECT_EQ(LinesOf(testCase.bytes, readSize, LineReader().initialCapacity, exactOnly),
                  testCase.lines)
            << testCase.bytes << " read " << readSize << " at a time";
      }
    }
  }
}

TEST(NextLine, ReadsLinesLongerThanItsBuffer) {
  const std::string longLine(3 * 1024 * 1024 + 17, 'x');
  const std::string bytes = "short\r\n" + longLine + "\r\nend";
  EXPECT_EQ(LinesOf(bytes, 64 * 1024), (std::vector<std::string>{"short", longLine, "end"}));
}

// Lines that the scan takes and lines that the exact path takes, around the
// end of the scanned part of the buffer and through a buffer grown for a
// long line: the same lines whatever the sizes.
TEST(NextLine, GivesTheSameLinesWhateverTheScannedPart) {
  std::string bytes;
  for (std::size_t length = 0; length < 140; ++length) {
    bytes += std::string(length, length % 3 == 0 ? '>' : 'x');
    bytes += length % 2 == 0 ? "\r\n" : "\n";
  }
  bytes += std::string(3000, 'y') + "\r\nend\r";
  std::vector<std::string> expected;
  for (std::size_t length = 0; length < 140; ++length) {
    expected.emplace_back(length, length % 3 == 0 ? '>' : 'x');
  }
  expected.emplace_back(3000, 'y');
  expected.emplace_back("end");
  for (const std::size_t capacity : {1UL, 63UL, 64UL, 100UL, 256UL, 4096UL}) {
    for (const std::size_t readSize : {1UL, 7UL, 64UL, 1UL << 20}) {
      EXPECT_EQ(LinesOf(bytes, readSize, capacity), expected)
          << "capacity " << capacity << ", read " << readSize;
    }
  }
}

// After a line longer than the scanned part, the lines that follow are
// scanned again: the scanned part moves on to them.
TEST(NextLine, ScansTheLinesAfterALongOne) {
  const std::string bytes = std::string(10000, 'y') + "\n" + [] {
    std::string lines;
    for (int i = 0; i < 200; ++i) {
      lines += "FT>.a>b/c>\r\n";
    }
    return lines;
  }();
  int scanned = 0;
  const std::vector<std::string> lines = LinesOf(bytes, 1 << 20, 256, false, &scanned);
  ASSERT_EQ(lines.size(), 201U);
  EXPECT_EQ(lines[0].size(), 10000U);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], "FT>.a>b/c>");
  }
  // Only a line cut by the end of the scanned part takes the exact path.
  EXPECT_GT(scanned, 180);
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

namespace {

// NextLine says what it took out of a line besides its line break: where
// the first lone CR stood, and whether a 0x1A cut the line's text.
TEST(LineReader, TellsWhatItDroppedFromALine) {
  const struct {
    std::string_view bytes;
    std::string_view line;
    std::size_t carriageReturn;
    bool endOfText;
  } cases[] = {
      {"CS>a>b>c>\r\n", "CS>a>b>c>", std::string_view::npos, false},
      {"A\rB\r\n", "AB", 1, false},
      {"CS>a>C:\\>i>\rCS>b>C:\\>i>\r", "CS>a>C:\\>i>CS>b>C:\\>i>", 11, false},
      {"\r\rA\n", "A", 0, false},
      {"AB\x1A"
       "C\rD\r\n",
       "AB", std::string_view::npos, true},
      {"A\rB\x1A\r\n", "AB", 1, true},
  };
  for (const auto& testCase : cases) {
    LineReader reader;
    ReadFromString(reader, testCase.bytes, 3);
    std::string_view line;
    bool haveLine = false;
    LineDrops drops{0, false};
    ASSERT_EQ(NextLine(reader, line, haveLine, &drops), platform::kSuccess);
    ASSERT_TRUE(haveLine);
    EXPECT_EQ(line, testCase.line) << testCase.bytes;
    EXPECT_EQ(drops.carriageReturn, testCase.carriageReturn) << testCase.bytes;
    EXPECT_EQ(drops.endOfText, testCase.endOfText) << testCase.bytes;
  }
}

}  // namespace

namespace {

// Reads that stop short, anywhere: the lines are those of the exact path
// alone. A read that ends on a CR must not take for its LF the stale byte
// that an earlier, longer read left behind it in the buffer.
TEST(NextLine, GivesTheExactLinesWhereverAReadStops) {
  constexpr std::string_view kAlphabet = "a>\r\n";
  constexpr std::size_t kLength = 7;
  std::size_t combinations = 1;
  for (std::size_t i = 0; i < kLength; ++i) {
    combinations *= kAlphabet.size();
  }
  std::string bytes(kLength, ' ');
  for (std::size_t combination = 0; combination < combinations; ++combination) {
    for (std::size_t i = 0, rest = combination; i < kLength; ++i, rest /= kAlphabet.size()) {
      bytes[i] = kAlphabet[rest % kAlphabet.size()];
    }
    for (const std::size_t readSize : {1UL, 2UL, 3UL, 4UL, 5UL}) {
      const auto exact = LinesWithOneScanVersion(bytes, readSize, 8, true, nullptr);
      ASSERT_EQ(LinesOf(bytes, readSize, 8), exact)
          << testing::PrintToString(bytes) << " read " << readSize << " at a time";
    }
  }
}

}  // namespace

namespace {

// A short file takes a buffer of whole pages that holds all of it and the
// read that finds its end; a long one, or one of no known size, the usual.
TEST(InitialCapacityFor, FitsAShortFileInWholePages) {
  const struct {
    std::uint64_t fileSize;
    std::size_t capacity;
  } cases[] = {
      {0, 4096},
      {4095, 4096},
      {4096, 8192},
      {kReadBufferBytes - 1, kReadBufferBytes},
      {kReadBufferBytes, kReadBufferBytes},
      {std::uint64_t{1} << 40, kReadBufferBytes},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(InitialCapacityFor(testCase.fileSize), testCase.capacity) << testCase.fileSize;
  }
}

}  // namespace
