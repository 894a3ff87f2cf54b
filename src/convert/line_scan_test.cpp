#include "convert/line_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using ScanFunction = void (*)(std::string_view, LineScan&);

const std::vector<std::pair<const char*, ScanFunction>> kVersions = {
    {"portable", ScanLinePortable},
#ifdef __SSE2__
    {"SSE2", ScanLineSse2},
#endif
    {"best", ScanLine},
};

struct Expected {
  std::size_t control;
  std::vector<std::uint32_t> marks;  // all of them
};

// What a scan must find, byte by byte.
Expected Straightforward(std::string_view text) {
  Expected expected{text.size(), {}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) < 0x20) {
      expected.control = i;
      break;
    }
    if (text[i] == '>') {
      expected.marks.push_back(static_cast<std::uint32_t>(i));
    }
  }
  return expected;
}

void ExpectScan(std::string_view text) {
  const Expected expected = Straightforward(text);
  for (const auto& [name, scanLine] : kVersions) {
    LineScan scan;
    scanLine(text, scan);
    EXPECT_EQ(scan.control, expected.control) << name << ": " << text;
    EXPECT_EQ(scan.markCount, expected.marks.size()) << name << ": " << text;
    const std::size_t kept = std::min(expected.marks.size(), kMarksKept);
    for (std::size_t i = 0; i < kept; ++i) {
      EXPECT_EQ(scan.marks[i], expected.marks[i]) << name << ", mark " << i << ": " << text;
    }
  }
}

TEST(ScanLine, FindsTheFirstControlByteAndTheMarksBeforeIt) {
  const std::string_view cases[] = {
      "",
      "CR>Red1>backend>81>page.html>\r\nnext>",
      "no marks and no end",
      ">>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\n",
      "a>b\x1F>c",
      " \x7F\x80\xFF>\n",
      std::string_view("\0>", 2),
      "\x1A>",
  };
  for (const std::string_view text : cases) {
    ExpectScan(text);
  }
}

// Every place of the end and of a mark, around the edges of words and
// vectors.
TEST(ScanLine, FindsThemAtEveryPlace) {
  for (std::size_t end = 0; end < 70; ++end) {
    for (std::size_t mark = 0; mark < 70; ++mark) {
      std::string text(80, 'x');
      text[mark] = '>';
      text[end] = '\n';
      ExpectScan(text);
    }
  }
}

TEST(ScanLine, AgreesWithTheStraightforwardScanOnRandomText) {
  std::mt19937 random(20261212);
  const std::string_view alphabet("\0\n\r\x1A\x1F >>>>aZ\x7F\x80\xFF", 15);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 100, ' ');
    for (char& c : text) {
      c = alphabet[random() % alphabet.size()];
    }
    ExpectScan(text);
  }
}

}  // namespace
