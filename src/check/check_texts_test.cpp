// The check's texts and the report lines filled from them.
#include "check/check_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "text/messages.h"

namespace {

TEST(AppendReportLine, CutsTheLineAndShowsItsControlBytes) {
  std::string report = "kept ";
  AppendReportLine(report, "C:\\YARB\\yarb.lst", 12, "skipped: no tag before the first \">\"",
                   "\x1B]0;x\x07>");
  EXPECT_EQ(report,
            "kept C:\\YARB\\yarb.lst:12: skipped: no tag before the first \">\": ^[]0;x^G>");
  report.clear();
  AppendReportLine(report, "l", 1, "f", std::string(300, 'x'));
  EXPECT_EQ(report, "l:1: f: " + std::string(100, 'x') + "...");
}

// Each "{}" takes the next value: a text as it is, a text of the list
// quoted, shown safely and cut at 60 bytes, or a number; holes past the
// values stay empty.
TEST(Fill, PutsEachValueInItsHole) {
  std::string out = ">";
  Fill(out, "the {} {} is {}, {}{}",
       {Text("port"),
        Quoted("8\x1B"
               "0"),
        Number(18446744073709551615u)});
  EXPECT_EQ(out, ">the port \"8^[0\" is 18446744073709551615, ");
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
  EXPECT_EQ(FindingLabel(Finding::kNameRepeated), "names repeated");
}

}  // namespace
