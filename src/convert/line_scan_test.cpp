#include "convert/line_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20; }

// The two arrays of bits for a text of `size` bytes.
struct BitsFor {
  explicit BitsFor(std::size_t size)
      : words(ScanWordsFor(size)), both(2 * words), bits{both.data(), both.data() + words} {}

  std::size_t words;
  std::vector<std::uint64_t> both;
  ScanBits bits;
};

// Every version must give, for every byte, the bits that a look at that one
// byte gives; the bytes past the text are control bytes.
void ExpectBits(std::string_view text) {
  for (const auto& [name, scanBlocks] : ScanBlocksVersions()) {
    const BitsFor scanned(text.size());
    scanBlocks(text, scanned.bits);
    for (std::size_t i = 0; i < scanned.words * kBlockBytes; ++i) {
      const std::size_t word = i / kBlockBytes;
      const auto bit = std::uint64_t{1} << (i % kBlockBytes);
      const bool control = i >= text.size() || IsControl(text[i]);
      const bool mark = i < text.size() && text[i] == '>';
      ASSERT_EQ((scanned.bits.controls[word] & bit) != 0, control)
          << name << ", byte " << i << ": " << text;
      ASSERT_EQ((scanned.bits.marks[word] & bit) != 0, mark)
          << name << ", byte " << i << ": " << text;
    }
  }
}

// What a scan of the line at `start` must find, byte by byte.
struct Expected {
  std::size_t control;
  std::vector<std::size_t> marks;  // all of them
};

Expected Straightforward(std::string_view text, std::size_t start) {
  Expected expected{text.size() - start, {}};
  for (std::size_t i = start; i < text.size(); ++i) {
    if (IsControl(text[i])) {
      expected.control = i - start;
      break;
    }
    if (text[i] == '>') {
      expected.marks.push_back(i - start);
    }
  }
  return expected;
}

// Scans the line at every start in `text`.
void ExpectLines(std::string_view text) {
  const BitsFor scanned(text.size());
  ScanBlocks(text, scanned.bits);
  for (std::size_t start = 0; start < text.size(); ++start) {
    const Expected expected = Straightforward(text, start);
    LineScan scan;
    ScanLineInBlocks(scanned.bits, start, scan);
    ASSERT_EQ(scan.control, expected.control) << "from " << start << ": " << text;
    std::vector<std::size_t> marks;
    MarkLook look = scan.FirstLook();
    while (HasMark(scan, look)) {
      ASSERT_LT(marks.size(), expected.marks.size()) << "from " << start << ": " << text;
      marks.push_back(TakeMark(look));
    }
    ASSERT_EQ(marks, expected.marks) << "from " << start << ": " << text;
    ASSERT_FALSE(HasMark(scan, look)) << "from " << start << ": " << text;
  }
}

TEST(ScanBlocks, HasAPortableVersionAndSse2WhereThereIsAnX86) {
  const auto versions = ScanBlocksVersions();
  ASSERT_FALSE(versions.empty());
  EXPECT_STREQ(versions.front().first, "portable");
#if defined(__x86_64__)
  ASSERT_GE(versions.size(), 2U);
  EXPECT_STREQ(versions[1].first, "SSE2");
#endif
}

TEST(ScanBlocks, MarksControlBytesAndMarksInEveryVersion) {
  const std::string_view cases[] = {
      "",
      "CR>Red1>backend>81>page.html>\r\nnext>",
      ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\n",
      " \x7F\x80\xFF\x1F\x20>\x3E\x3F\x9E\xBE\n",
      std::string_view("\0>\x1A", 3),
  };
  for (const std::string_view text : cases) {
    ExpectBits(text);
    ExpectLines(text);
  }
}

// Every place of a line's end and of a mark, around the edges of words,
// vectors and blocks, and every start.
TEST(ScanLineInBlocks, FindsThemAtEveryPlace) {
  for (std::size_t end = 0; end < 140; end += 3) {
    for (std::size_t mark = 0; mark < 140; mark += 5) {
      std::string text(150, 'x');
      text[mark] = '>';
      text[end] = '\n';
      ExpectBits(text);
      ExpectLines(text);
    }
  }
}

TEST(ScanLineInBlocks, AgreesWithTheStraightforwardScanOnRandomText) {
  std::mt19937 random(20261212);
  const std::string_view alphabet("\0\n\r\x1A\x1F >>>>aZ\x7F\x80\xFF", 15);
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 300, ' ');
    for (char& c : text) {
      c = alphabet[random() % alphabet.size()];
    }
    ExpectBits(text);
    ExpectLines(text);
  }
}

}  // namespace
