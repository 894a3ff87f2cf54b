#include "check/list_check.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "text/messages.h"

namespace {

using namespace std::string_view_literals;

// The findings of one line, examined on its own as line 2 of a list.
std::string FindingsOf(std::string_view line, const LineDrops& drops = {}) {
  ListCheck check;
  std::string findings;
  ExamineLine(check, 2, line, KindOfLine(line), drops, findings);
  return findings;
}

class ListCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Language = LangEnglish; }
  void TearDown() override { Language = LangEnglish; }
};

TEST_F(ListCheckTest, NamesWhatEachLineLoses) {
  const struct {
    std::string_view line;
    std::string_view findings;
  } cases[] = {
      // Lines that convert as written, and blank lines, say nothing.
      {"CS>MySite>C:\\www\\site>index.html>", ""},
      {" cs >a>\\\\srv\\share\\dir>i.htm>", ""},
      {"CR>Red1>backend>81>path/page.html>", ""},
      {"CF>News>backend>080>page>My Title>  ", ""},
      {"FT>.html>text/html>", ""},
      {"", ""},
      {" \t ", ""},
      // Skipped lines.
      {"SC>stats>C:\\s>i.htm>", "skipped: \"SC\" is not CS, CR, CF or FT"},
      {"CSS>x>", "skipped: \"CSS\" is not CS, CR, CF or FT"},
      {"F T>.svg>image/svg>", "skipped: \"F T\" is not CS, CR, CF or FT"},
      {"FT .ico image/x-icon", "skipped: the line has no \">\""},
      {"; a comment", "skipped: the line has no \">\""},
      {" >a>", "skipped: no tag before the first \">\""},
      // Fields missing, with or without text after the last mark.
      {"CS>billing>D:\\inetpub\\billing>index.html",
       "\"index.html\" has no closing \">\": Start Page will be empty"},
      {"CS>legacy>D:\\inetpub\\legacy",
       "\"D:\\inetpub\\legacy\" has no closing \">\": Root Drive, Root Directory and Start Page "
       "will be empty"},
      {"CS>",
       "the record has 0 of its 3 fields: Create Server, Root Drive, Root Directory and Start "
       "Page will be empty"},
      {"CR>OnlyName",
       "\"OnlyName\" has no closing \">\": Create Redirect, Target Host, Target Port and Target "
       "Page will be empty"},
      {"CF>f>h>80>p>", "the record has 4 of its 5 fields: Frame Title will be empty"},
      // Fields past those taken, and text after the last mark.
      {"CS>a>C:\\b>c>d>e>", "fields past the 3 it takes are ignored: \"d>e>\""},
      {"CR>r>h>80>p>x>", "fields past the 4 it takes are ignored: \"x>\""},
      {"CR>r>h>80>p>x", "text after the last \">\" is dropped: \"x\""},
      {"CF>f>h>80>p>t> ; old", "text after the last \">\" is dropped: \"; old\""},
      {"FT>.txt>text/plain>   ; plain text",
       "text after the last \">\" is kept in the file type: \"; plain text\""},
      {"FT>.gif>image/gif", "text after the last \">\" is kept in the file type: \"image/gif\""},
      {"FT> ", "the file type is empty"},
      // Values that the output takes oddly.
      {"CS>Site>www>i.htm>",
       "the root path \"www\" has no drive letter or \\\\server\\share: Root Drive will be empty"},
      {"CS>Site>>i.htm>",
       "the root path \"\" has no drive letter or \\\\server\\share: Root Drive will be empty"},
      {"CS>Site>C:\\w> \\i.htm>",
       "the start page \"\\i.htm\" begins with \"\\\", so it is written \"\\\\i.htm\""},
      {"CR>board>host>80>/board/index.php>",
       "the page \"/board/index.php\" begins with \"/\", so it is written "
       "\"//board/index.php\""},
      {"CR>n>h>eighty>p>", "the port \"eighty\" is not a number from 1 to 65535"},
      {"CR>n>h>0>p>", "the port \"0\" is not a number from 1 to 65535"},
      {"CR>n>h>65536>p>", "the port \"65536\" is not a number from 1 to 65535"},
      {"CF>n>h>-80>p>t>", "the port \"-80\" is not a number from 1 to 65535"},
      {"CR>n>h>>p>", "the port \"\" is not a number from 1 to 65535"},
      {"CR>n>h>65535>p>", ""},
      // Several findings of one line, in the order of its fields.
      {"CS>Site>www>\\i.htm",
       "\"\\i.htm\" has no closing \">\": Start Page will be empty; the root path \"www\" has "
       "no drive letter or \\\\server\\share: Root Drive will be empty"},
      // Control bytes of a value are shown, never written raw.
      {"CR>n>h>8\x1B[0m>p>", "the port \"8^[[0m\" is not a number from 1 to 65535"},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(FindingsOf(testCase.line), testCase.findings) << testCase.line;
  }
}

TEST_F(ListCheckTest, NamesARepeatedNameWithItsFirstLineByKind) {
  ListCheck check;
  const std::string_view lines[] = {
      "CS>main>C:\\a>i>",   "CR>main>h>80>p>",    "CS> MAIN >D:\\b>i>",
      "FT>.gif>image/gif>", "ft>.GIF>image/gif>", "CF>main>h>80>p>t>",
      "CR>Main>h>81>p>",    "CS>>C:\\c>i>",       "CS>>C:\\d>i>",
  };
  std::vector<std::string> found;
  std::uint64_t number = 0;
  for (const std::string_view line : lines) {
    std::string findings;
    ExamineLine(check, ++number, line, KindOfLine(line), {}, findings);
    found.push_back(findings);
  }
  EXPECT_EQ(found[0], "");
  EXPECT_EQ(found[1], "");  // a redirect, not a server
  EXPECT_EQ(found[2], "the name \"MAIN\" is taken by the server at line 1");
  EXPECT_EQ(found[4], "the name \".GIF\" is taken by the file type at line 4");
  EXPECT_EQ(found[5], "");
  EXPECT_EQ(found[6], "the name \"Main\" is taken by the redirect at line 2");
  // An empty name is no name: it is not repeated.
  EXPECT_EQ(found[7], "");
  EXPECT_EQ(found[8], "");
}

TEST_F(ListCheckTest, FirstUseKeepsEveryNameAsTheTableGrows) {
  NameUses uses;
  constexpr std::uint64_t kNames = 5000;
  for (std::uint64_t line = 1; line <= kNames; ++line) {
    ASSERT_EQ(FirstUse(uses, RecordKind::kServer, "site" + std::to_string(line), line), 0u);
  }
  for (std::uint64_t line = 1; line <= kNames; ++line) {
    ASSERT_EQ(FirstUse(uses, RecordKind::kServer, "SITE" + std::to_string(line), kNames + line),
              line);
  }
  EXPECT_EQ(FirstUse(uses, RecordKind::kFrame, "site1", 2 * kNames + 1), 0u);
  EXPECT_EQ(uses.used, kNames + 1);
  EXPECT_LE(uses.used * 4, uses.entries.size() * 3);
}

TEST_F(ListCheckTest, SaysWhatTheTextLosesOnceAtItsFirstPlace) {
  ListCheck check;
  const auto examine = [&check](std::uint64_t number, std::string_view line, LineDrops drops) {
    std::string findings;
    ExamineLine(check, number, line, KindOfLine(line), drops, findings);
    return findings;
  };
  // A lone CR before a record's tag: lines ended by CR alone. The reader
  // gives such a list as one line, its CRs dropped.
  EXPECT_EQ(examine(1, "CS>a>C:\\a>i>CS>b>C:\\b>i>", {12, false}),
            "the lines end with CR alone and are read as one line; save the list with CR LF "
            "line ends; fields past the 3 it takes are ignored: \"CS>b>C:\\b>i>\"");
  EXPECT_EQ(examine(2, "CS>c>C:\\a>i>CS>d>C:\\b>i>", {12, false}),
            "fields past the 3 it takes are ignored: \"CS>d>C:\\b>i>\"");
  EXPECT_EQ(examine(3, "FT>.a>b/c>", {5, false}), "a CR inside the line is dropped");
  EXPECT_EQ(examine(4, "FT>.b>b/c>", {5, false}), "");
  EXPECT_EQ(examine(5, "FT>.c>b/", {std::string_view::npos, true}),
            "a Ctrl-Z ends the line's text; the rest of the line is not read; text after the "
            "last \">\" is kept in the file type: \"b/\"");
  EXPECT_EQ(examine(6, "FT>.d>b/c>", {std::string_view::npos, true}), "");
}

TEST_F(ListCheckTest, RecognisesTheEncodingsOfTheFirstLine) {
  const struct {
    std::string_view firstLine;
    std::string_view findings;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "CS>a>C:\\a>i>",
       "the list is saved as UTF-8 with a byte order mark, which hides the first tag; save it "
       "as ANSI text; skipped: \"\xEF\xBB\xBF"
       "CS\" is not CS, CR, CF or FT"},
      {"\xFF\xFE"
       "C\0S\0>\0"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text; skipped: \"\xFF\xFE"
       "C^@S\" is "
       "not CS, CR, CF or FT"},
      {"C\0S\0>\0a\0"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text; skipped: \"C^@S\" is not "
       "CS, CR, CF or FT"},
      {"\0C\0S\0>"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text; skipped: \"C^@S\" is not "
       "CS, CR, CF or FT"},
  };
  for (const auto& testCase : cases) {
    ListCheck check;
    std::string findings;
    ExamineLine(check, 1, testCase.firstLine, KindOfLine(testCase.firstLine), {}, findings);
    EXPECT_EQ(findings, testCase.findings);
    // Said of the first line only.
    findings.clear();
    ExamineLine(check, 2, "FT>.a>b/c>", RecordKind::kFileType, {}, findings);
    EXPECT_EQ(findings, "");
  }
}

TEST_F(ListCheckTest, ReportLineCutsTheLineAndShowsItsControlBytes) {
  std::string report = "kept ";
  AppendReportLine(report, "C:\\YARB\\yarb.lst", 12, "skipped: the line has no \">\"",
                   "\x1B]0;x\x07");
  EXPECT_EQ(report, "kept C:\\YARB\\yarb.lst:12: skipped: the line has no \">\": ^[]0;x^G");
  report.clear();
  AppendReportLine(report, "l", 1, "f", std::string(300, 'x'));
  EXPECT_EQ(report, "l:1: f: " + std::string(100, 'x') + "...");
  std::string findings;
  DescribeEndOfList(1234, false, findings);
  EXPECT_EQ(findings,
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: 1234");
  findings.clear();
  DescribeEndOfList(67108864, true, findings);
  EXPECT_EQ(findings,
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: 67108864 "
            "or more");
}

TEST_F(ListCheckTest, SpeaksRussianWhenTheRunDoes) {
  Language = LangRussian;
  const struct {
    std::string_view line;
    std::string_view findings;
  } cases[] = {
      {"SC>stats>", "строка пропущена: \"SC\" не CS, CR, CF или FT"},
      {"CS>billing>D:\\b>index.html",
       "после \"index.html\" нет закрывающего \">\": Start Page будет пустым"},
      {"CS>legacy>D:\\b",
       "после \"D:\\b\" нет закрывающего \">\": Root Drive, Root Directory и Start Page будут "
       "пустыми"},
      {"CR>n>h>eighty>p>", "порт \"eighty\" не число от 1 до 65535"},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(ConvertFromCp1251(FindingsOf(testCase.line), ConsoleCodePage::kUtf8),
              testCase.findings)
        << testCase.line;
  }
  EXPECT_EQ(ConvertFromCp1251(CheckTextOf(CheckText::kLinesReported), ConsoleCodePage::kUtf8),
            "Строк в отчёте");
}

}  // namespace
