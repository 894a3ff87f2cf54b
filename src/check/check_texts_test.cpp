// The check's texts and the report lines filled from them.
#include "check/check_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "text/messages.h"

namespace {

TEST(AppendReportLine, GivesTheColumnAndShowsTheLinesControlBytes) {
  std::string report = "kept ";
  AppendReportLine(report, "C:\\YARB\\yarb.lst", 12, 1, "skipped: no tag before the first \">\"",
                   "\x1B]0;x\x07>");
  EXPECT_EQ(report,
            "kept C:\\YARB\\yarb.lst:12:1: skipped: no tag before the first \">\": ^[]0;x^G>");
}

// A long line is shown around the fault's column, cut with "..." on the
// side or sides that lose bytes; a short one whole, wherever the fault.
TEST(AppendLineAround, AlwaysShowsTheFaultsByte) {
  // 300 bytes, each the last digit of its column, but the fault's "F".
  const auto lineWithFaultAt = [](std::size_t column) {
    std::string line;
    for (std::size_t at = 1; at <= 300; ++at) {
      line += static_cast<char>('0' + at % 10);
    }
    if (column <= line.size()) {
      line[column - 1] = 'F';
    }
    return line;
  };
  const struct {
    std::size_t column;
    std::size_t firstShown;  // the column of the first byte shown
    bool cutBefore;
    bool cutAfter;
  } cases[] = {
      {1, 1, false, true},
      {68, 1, false, true},  // 32 bytes after it: the line is shown from
                             // its start
      {69, 69 - 33, true, true},
      {150, 150 - 33, true, true},
      {234, 201, true, false},
      {300, 201, true, false},
      {301, 201, true, false},  // past the last byte: a 0x1A that cut
                                // the line
  };
  for (const auto& testCase : cases) {
    const std::string line = lineWithFaultAt(testCase.column);
    std::string expected = testCase.cutBefore ? "..." : "";
    expected += line.substr(testCase.firstShown - 1, 100);
    expected += testCase.cutAfter ? "..." : "";
    std::string shown;
    AppendLineAround(shown, line, testCase.column);
    EXPECT_EQ(shown, expected) << testCase.column;
    if (testCase.column <= line.size()) {
      EXPECT_NE(shown.find('F'), std::string::npos) << testCase.column;
    }
  }
  std::string shown;
  AppendLineAround(shown, std::string(99, 'x') + "F", 100);
  EXPECT_EQ(shown, std::string(99, 'x') + "F");
}

// Each "{}" takes the next value: a text as it is, a text of the list
// quoted, shown safely and cut at 60 bytes, or a number; holes past the
// values stay empty, and a "{" alone is text.
TEST(Fill, PutsEachValueInItsHole) {
  std::string out = ">";
  Fill(out, "the {} {} is {}, {}{}",
       {Text("port"),
        Quoted("8\x1B"
               "0"),
        Number(18446744073709551615u)});
  EXPECT_EQ(out, ">the port \"8^[0\" is 18446744073709551615, ");
  out.clear();
  Fill(out, "{a{ {}, {}, {}, {}{",
       {Number(0), Number(4294967295u), Number(4294967296u), Number(1000000007)});
  EXPECT_EQ(out, "{a{ 0, 4294967295, 4294967296, 1000000007{");
  out.clear();
  Fill(out, "{}", {Quoted(std::string(70, 'v'))});
  EXPECT_EQ(out, "\"" + std::string(60, 'v') + "...\"");
}

TEST(CheckTextOf, SpeaksTheMessagesLanguage) {
  Language = LangRussian;
  const std::string russian(CheckTextOf(CheckText::kLinesReported));
  Language = LangEnglish;
  EXPECT_EQ(CheckTextOf(CheckText::kLinesReported), "Lines reported");
  EXPECT_EQ(russian, "\xD1\xF2\xF0\xEE\xEA \xE2 \xEE\xF2\xF7\xB8\xF2\xE5");
  EXPECT_EQ(FindingLabel(Finding::kNameRepeated), "lines with a name taken before");
}

}  // namespace
