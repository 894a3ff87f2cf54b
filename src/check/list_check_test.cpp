#include "check/list_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/platform.h"
#include "text/messages.h"

namespace {

using namespace std::string_view_literals;

// The findings of one line, examined on its own as line 2 of a list.
LineFindings FoundIn(std::string_view line, const LineDrops& drops = {}) {
  ListCheck check;
  LineFindings findings;
  ExamineLine(check, 2, line, KindOfLine(line), drops, findings);
  return findings;
}

std::string FindingsOf(std::string_view line) { return FoundIn(line).text; }

// The findings of each line of a list, examined in turn by one check.
std::vector<std::string> FindingsOfLines(std::span<const std::string_view> lines) {
  ListCheck check;
  std::vector<std::string> found;
  std::uint64_t number = 0;
  for (const std::string_view line : lines) {
    LineFindings findings;
    ExamineLine(check, ++number, line, KindOfLine(line), {}, findings);
    found.push_back(findings.text);
  }
  return found;
}

class ListCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Language = LangEnglish; }
  void TearDown() override { Language = LangEnglish; }
};

struct LineCase {
  std::string_view line;
  std::string_view findings;
};

TEST_F(ListCheckTest, NamesWhatEachLineLoses) {
  const LineCase cases[] = {
      // Lines that convert as written, blank lines and comments say nothing.
      {"CS>MySite>C:\\www\\site>index.html>", ""},
      {" cs >a>\\\\srv\\share\\dir>i.htm>", ""},
      {"CS>a>\\\\srv\\share>i.htm>", ""},
      {"CR>Red1>backend>81>path/page.html>", ""},
      {"CF>News>backend>080>page>My Title>  ", ""},
      {"FT>.html>text/html>", ""},
      {"", ""},
      {" \t ", ""},
      {"; YARB list of the intranet", ""},
      {"# old servers", ""},
      {"// TODO", ""},
      {"  ; format: CS>name>root>page>", ""},
      // Skipped lines: not a tag, plain text, no tag.
      {"SC>stats>C:\\s>i.htm>", "skipped: \"SC\" is not CS, CR, CF or FT"},
      {"CSS>x>", "skipped: \"CSS\" is not CS, CR, CF or FT"},
      {"F T>.svg>image/svg>", "skipped: \"F T\" is not CS, CR, CF or FT"},
      {"/ not a comment>", "skipped: \"/ not a comment\" is not CS, CR, CF or FT"},
      {"FT .ico image/x-icon",
       "skipped: text, not a record (no \">\"); begin it with \";\" to make it a comment"},
      {" >a>", "skipped: no tag before the first \">\""},
      // A spreadsheet's quotes, a web page's tag and source, a spreadsheet's
      // cells.
      {"\"CS>a>C:\\a>i>\"", "skipped: the record stands in quotes, as a spreadsheet saves it"},
      {"<p>CS>a>C:\\a>i></p>", "skipped: \"<p\" is a web page's tag, not CS, CR, CF or FT"},
      {"CS&gt;a&gt;C:\\a&gt;i&gt;",
       "skipped: its \">\" are written \"&gt;\", as a web page's source writes them"},
      {"CS;stats;C:\\s;i.htm;", "skipped: its fields are split by \";\", not by \">\""},
      {"\"FT\t.css\ttext/css\"", "skipped: its fields are split by tabs, not by \">\""},
      {"\"CR\";\"r\";\"h\";\"80\";\"p\"", "skipped: its fields are split by \";\", not by \">\""},
      // Fields missing, with or without text after the last mark, and what
      // the output writes in their place.
      {"CS>billing>D:\\inetpub\\billing>index.html",
       "\"index.html\" has no closing \">\": Start Page will be \"\\\""},
      {"CS>legacy>D:\\inetpub\\legacy",
       "\"D:\\inetpub\\legacy\" has no closing \">\": Root Drive and Root Directory will be "
       "empty, Start Page will be \"\\\""},
      {"CS>",
       "the record has 0 of its 3 fields: Create Server, Root Drive and Root Directory will be "
       "empty, Start Page will be \"\\\""},
      {"CR>OnlyName",
       "\"OnlyName\" has no closing \">\": Create Redirect, Target Host and Target Port will be "
       "empty, Target Page will be \"/\""},
      {"CF>f>h>80>p>", "the record has 4 of its 5 fields: Frame Title will be empty"},
      {"CF>f>h>80>",
       "the record has 3 of its 5 fields: Frame Title will be empty, Target Page "
       "will be \"/\""},
      {"CR>radio>radio.example.net>eighty>",
       "the record has 3 of its 4 fields: Target Page will be \"/\"; the port \"eighty\" is not "
       "a number from 1 to 65535"},
      // Fields past those taken, and text after the last mark.
      {"CS>a>C:\\b>c>d>e>", "fields past the 3 it takes are ignored: \"d>e>\""},
      {"CR>r>h>80>p>x>", "fields past the 4 it takes are ignored: \"x>\""},
      {"CR>r>h>80>p>x", "text after the last \">\" is dropped: \"x\""},
      {"CF>f>h>80>p>t> ; old", "text after the last \">\" is dropped: \"; old\""},
      {"FT>.txt>text/plain>   ; plain text",
       "text after the last \">\" is kept in the file type: \"   ; plain text\""},
      // Whatever follows the last ">", blanks, tabs or zero bytes, is written.
      {"FT>.css>text/css>\t\t", "text after the last \">\" is kept in the file type: \"^I^I\""},
      {"FT>.css>text/css>\0\0"sv,
       "zero bytes, as a crash leaves them: records may be missing here; text after the last "
       "\">\" is kept in the file type: \"^@^@\""},
      // No MIME type at all: the name alone is written.
      {"FT>.js", "\".js\" has no closing \">\": File Type will be \".js\""},
      {"FT>.gif>image/gif", "text after the last \">\" is kept in the file type: \"image/gif\""},
      // Values written empty, each with what the output writes.
      {"CS>>C:\\Inetpub\\noname>index.html>",
       "the name is empty: Create Server will be written empty"},
      {"CS>blog>C:\\Inetpub\\blog>>", "the start page is empty: Start Page will be \"\\\""},
      {"CS>blog> >i>",
       "the root path is empty: Root Drive and Root Directory will be written empty"},
      {"CR>nohost>>80>index.html>", "the host is empty: Target Host will be written empty"},
      {"CR>n>h>>p>", "the port is empty: Target Port will be written empty"},
      {"CR>n>h>80> >", "the page is empty: Target Page will be \"/\""},
      {"CR> >h>80>p>", "the name is empty: Create Redirect will be written empty"},
      {"CF> >h>80>p>t>", "the name is empty: Create Frame will be written empty"},
      {"CF>f>h>80>p>>", "the title is empty: Frame Title will be written empty"},
      {"FT> ", "the file type is empty: File Type will be written empty"},
      {"FT>>",
       "the file type is empty: File Type will be \":\"; the MIME type is empty: File "
       "Type will be \":\""},
      {"FT>>text/css>", "the file type is empty: File Type will be \":text/css:\""},
      {"FT>.css>>", "the MIME type is empty: File Type will be \".css::\""},
      // Bytes that a DUNQ list cannot hold.
      {"CS>\tintranet\t>C:\\w>i>",
       "the name \"^Iintranet^I\" begins and ends with blanks, which are written"},
      {"CS>docs >C:\\d>i>", "the name \"docs \" ends with a blank, which is written"},
      {"CS> docs>C:\\d>i>", "the name \" docs\" begins with a blank, which is written"},
      {"FT> .css>text/css>", "the file type \" .css\" begins with a blank, which is written"},
      // Other control bytes at the ends of a name are control bytes, not blanks.
      {"CS>docs\a>C:\\d>i>", "the name \"docs^G\" holds a control byte, which is written"},
      {"CS> \x1B"
       "docs>C:\\d>i>",
       "the name \" ^[docs\" begins with a blank, which is written; the name \"^[docs\" holds "
       "a control byte, which is written"},
      {"FT>.css\x7F>text/css>", "the file type \".css^?\" holds a control byte, which is written"},
      {"CR>nul\0name>h>80>p>"sv, "the name \"nul^@name\" holds a control byte, which is written"},
      {"CR>a>h>80>p\x1B[2J>", "the page \"p^[[2J\" holds a control byte, which is written"},
      {"CF>a>h\x7Fx>80>p>t>", "the host \"h^?x\" holds a control byte, which is written"},
      {"FT>.a>text/\x01>", "the MIME type \"text/^A\" holds a control byte, which is written"},
      // Root paths, said with what Root Drive and Root Directory hold.
      {"CS>Site>www>i.htm>",
       "the root path \"www\" has no drive letter or \\\\server\\share: Root Drive will be "
       "empty, Root Directory \"www\""},
      {"CS>n>1:\\www>i>",
       "the root path \"1:\\www\" begins with \"1:\", which is not a drive letter: Root Drive "
       "will be \"1\", Root Directory \"\\www\""},
      {"CS>n>\\\\nas01>i>",
       "the root path \"\\\\nas01\" is not \\\\server\\share: Root Drive will be \"\\\", Root "
       "Directory \"nas01\""},
      {"CS>n>\\\\>i>",
       "the root path \"\\\\\" is not \\\\server\\share: Root Drive will be \"\\\", Root "
       "Directory \"\""},
      {"CS>n>\\\\nas01\\>i>",
       "the root path \"\\\\nas01\\\" is not \\\\server\\share: Root Drive will be \"\\\", "
       "Root Directory \"nas01\\\""},
      {"CS>n>\\\\\\share>i>",
       "the root path \"\\\\\\share\" is not \\\\server\\share: Root Drive will be \"\\\", "
       "Root Directory \"\\share\""},
      // An empty share between the server and the folder.
      {"CS>n>\\\\nas01\\\\public>i>",
       "the root path \"\\\\nas01\\\\public\" is not \\\\server\\share: Root Drive will be "
       "\"\\\", Root Directory \"nas01\\\\public\""},
      // A path in quotes, and an address.
      {"CS>d>\"C:\\docs\">i>",
       "the root path \"\"C:\\docs\"\" stands in quotes (as Explorer's \"Copy as path\" gives "
       "it): Root Drive will be empty, Root Directory \"\"C:\\docs\"\""},
      {"CS>f>file:///D:/f>i>",
       "the root path \"file:///D:/f\" is a file: address, not a path: Root Drive will be empty, "
       "Root Directory \"file:///D:/f\""},
      // Values that the output takes oddly.
      {"CS>Site>C:\\w> \\i.htm>",
       "the start page \"\\i.htm\" begins with \"\\\", so it is written \"\\\\i.htm\""},
      {"CR>board>host>80>/board/index.php>",
       "the page \"/board/index.php\" begins with \"/\", so it is written "
       "\"//board/index.php\""},
      {"CR>manual>host>80>\\manual\\index.html>",
       "the page \"\\manual\\index.html\" begins with \"\\\", so it is written "
       "\"/\\manual\\index.html\""},
      {"CS>Site>C:\\w>/index.html>",
       "the start page \"/index.html\" begins with \"/\", so it is written \"\\/index.html\""},
      {"CR>n>h>eighty>p>", "the port \"eighty\" is not a number from 1 to 65535"},
      {"CR>n>h>0>p>", "the port \"0\" is not a number from 1 to 65535"},
      {"CR>n>h>65536>p>", "the port \"65536\" is not a number from 1 to 65535"},
      {"CF>n>h>-80>p>t>", "the port \"-80\" is not a number from 1 to 65535"},
      {"CR>n>h>65535>p>", ""},
      // A ">" typed inside a value, where the fields after it show it.
      {"CS>a>b>C:\\www>i>",
       "the name \"a>b\" holds a \">\", which moves the fields after it on by one: the root "
       "path stands where the start page goes; fields past the 3 it takes are ignored: \"i>\"; "
       "the root path \"b\" has no drive letter or \\\\server\\share: Root Drive will be empty, "
       "Root Directory \"b\""},
      {"CR>radio>x>radio.example.net>80>live.html>",
       "a \">\" inside the name or the host moves the fields after it on by one: the port "
       "stands where the page goes; fields past the 4 it takes are ignored: \"live.html>\"; the "
       "port \"radio.example.net\" is not a number from 1 to 65535"},
      // A title's ">" moves nothing: the words beside it show it.
      {"CF>news>h>80>p>Sales > Europe>",
       "a \">\" inside the title ends it there: Frame Title will be \"Sales\"; fields past the "
       "5 it takes are ignored: \" Europe>\""},
      {"CF>news>h>80>p>Sales>Europe>", "fields past the 5 it takes are ignored: \"Europe>\""},
      {"CF>news>h>80>p>Sales> Europe>x>", "fields past the 5 it takes are ignored: \" Europe>x>\""},
      // Several findings of one line, in the order of its fields.
      {"CS>Site>www>\\i.htm",
       "\"\\i.htm\" has no closing \">\": Start Page will be \"\\\"; the root path \"www\" has "
       "no drive letter or \\\\server\\share: Root Drive will be empty, Root Directory \"www\""},
  };
  for (const LineCase& testCase : cases) {
    EXPECT_EQ(FindingsOf(testCase.line), testCase.findings) << testCase.line;
  }
  // A value longer than a report shows is cut.
  EXPECT_EQ(FindingsOf("CR>n>h>" + std::string(70, '9') + ">p>"),
            "the port \"" + std::string(60, '9') + "...\" is not a number from 1 to 65535");
}

// The column of a finding is where its fault begins: the tag, the field,
// the byte; a line's several findings are given at the first one's.
TEST_F(ListCheckTest, GivesTheColumnWhereTheFaultBegins) {
  const struct {
    std::string_view line;
    LineDrops drops;
    std::size_t column;
  } cases[] = {
      {"SC>stats>C:\\s>i.htm>", {}, 1},
      {"  SC>x>", {}, 3},
      {"  plain text", {}, 3},
      {" >a>", {}, 2},                            // the first ">", with no tag before it
      {"CS>billing>D:\\b>index.html", {}, 17},    // the value not closed
      {"CS>", {}, 4},                             // where the first missing field would be
      {"CS>a>C:\\b>c>d>e>", {}, 13},              // the first field past those taken
      {"CR>r>h>80>p>x", {}, 13},                  // the text dropped
      {"FT>.txt>text/plain>   ; plain", {}, 20},  // all that is kept, blanks too
      {"CS>>C:\\x>i>", {}, 4},                    // the empty value's place
      {"FT>.css>>", {}, 9},
      {"CS>docs >C:\\d>i>", {}, 8},  // the blank at the end
      {"CS> docs>C:\\d>i>", {}, 4},
      {"CS>docs\a>C:\\d>i>", {}, 8},  // the control byte
      {"FT>.a>text/\x01>", {}, 12},
      {"CS>Site>www>i.htm>", {}, 9},
      {"CR>n>h> eighty >p>", {}, 9},  // the port as it is taken, trimmed
      {"CR>board>host>80>/board/index.php>", {}, 18},
      {"FT>.a>b/c>", {5, false, false}, 6},      // where the CR stood
      {"; note\xD0\xA4", {6, false, false}, 8},  // past the CR, a byte on in the file
      {"FT>.d>b/c>", {std::string_view::npos, true, false}, 11},  // the 0x1A, past the text
      {"CS>Site>www>\\i.htm", {}, 13},          // the first finding's, not the root path's
      {"CS>a>b>C:\\www>i>", {}, 5},             // the ">" typed inside the name
      {"CF>a>h>80>p>Sales > Europe>", {}, 19},  // or the title
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(FoundIn(testCase.line, testCase.drops).column, testCase.column) << testCase.line;
  }
  // A repeated name, where the name stands; the first line with UTF-8,
  // at its first sequence.
  ListCheck check;
  LineFindings findings;
  ExamineLine(check, 1, "CS>site\xD0\xA4>C:\\w>i>", RecordKind::kServer, {}, findings);
  EXPECT_EQ(findings.column, 8u);
  findings.clear();
  ExamineLine(check, 2, "CR>main>h>80>p>", RecordKind::kRedirect, {}, findings);
  ExamineLine(check, 3, "CR>  MAIN>h>80>p>", RecordKind::kRedirect, {}, findings);
  EXPECT_EQ(findings.text, "the name \"MAIN\" is taken by the redirect at line 2");
  EXPECT_EQ(findings.column, 6u);
}

// The summary counts lines: a line with two findings of one kind counts
// once under it.
TEST_F(ListCheckTest, CountsALineOnceForEachKindItHas) {
  ListCheck check;
  LineFindings findings;
  ExamineLine(check, 1, "CF>f>h\x7F>80>p\x7F>t>", RecordKind::kFrame, {}, findings);
  EXPECT_EQ(findings.text,
            "the host \"h^?\" holds a control byte, which is written; the page \"p^?\" holds a "
            "control byte, which is written");
  EXPECT_EQ(check.found[static_cast<std::size_t>(Finding::kControlByte)], 1u);
}

TEST_F(ListCheckTest, NamesARepeatedNameWithItsFirstLineByKind) {
  const std::string_view lines[] = {
      "CS>main>C:\\a>i>",    "CR>main>h>80>p>",   "CS>MAIN>D:\\b>i>",  "FT>.gif>image/gif>",
      "ft>.GIF>image/gif>",  "CF>main>h>80>p>t>", "CR>Main>h>81>p>",   "CS>>C:\\c>i>",
      "CS>>C:\\d>i>",        "CS>a{b>C:\\e>i>",   "CS>a[b>C:\\f>i>",   "CS>Caf\xE9>C:\\g>i>",
      "CS>CAF\xC9>C:\\h>i>", "CS>\xFFx>C:\\i>i>", "CS>\x9Fx>C:\\j>i>",
  };
  const std::vector<std::string> found = FindingsOfLines(lines);
  EXPECT_EQ(found[0], "");
  EXPECT_EQ(found[1], "");  // a redirect, not a server
  EXPECT_EQ(found[2], "the name \"MAIN\" is taken by the server at line 1");
  EXPECT_EQ(found[4], "the name \".GIF\" is taken by the file type at line 4");
  EXPECT_EQ(found[5], "");
  EXPECT_EQ(found[6], "the name \"Main\" is taken by the redirect at line 2");
  // An empty name is no name: it is not repeated.
  EXPECT_EQ(found[8], "the name is empty: Create Server will be written empty");
  // "{" and "[" are not letters: 0x20 apart as a and A are, but no case.
  EXPECT_EQ(found[10], "");
  // Code page 1252's letters, in English: é and É, ÿ and Ÿ.
  EXPECT_EQ(found[12], "the name \"CAF\xC9\" is taken by the server at line 12");
  EXPECT_EQ(found[14], "the name \"\x9Fx\" is taken by the server at line 14");
}

TEST_F(ListCheckTest, TakesTheRussianLettersAsCodePage1251Has) {
  Language = LangRussian;
  // Почта and ПОЧТА, ёлка and ЁЛКА, їжак and ЇЖАК in code page 1251; and
  // é (0xE9 is й here) against É (Й): a pair in 1251 too.
  const std::string_view lines[] = {
      "CS>\xCF\xEE\xF7\xF2\xE0>C:\\a>i>", "CS>\xCF\xCE\xD7\xD2\xC0>C:\\b>i>",
      "CR>\xB8\xEB\xEA\xE0>h>80>p>",      "CR>\xA8\xCB\xCA\xC0>h>80>p>",
      "CF>\xBF\xE6\xE0\xEA>h>80>p>t>",    "CF>\xAF\xC6\xC0\xCA>h>80>p>t>",
  };
  std::vector<bool> repeated;
  for (const std::string& findings : FindingsOfLines(lines)) {
    repeated.push_back(!findings.empty());
  }
  EXPECT_EQ(repeated, (std::vector<bool>{false, true, false, true, false, true}));
  // Not in English, where 0xB8 and 0xA8 are no letters.
  Language = LangEnglish;
  const NameKey key = DrawNameKey();
  EXPECT_NE(NameHash(key, RecordKind::kRedirect, "\xB8x"),
            NameHash(key, RecordKind::kRedirect, "\xA8x"));
}

// A list of UTF-8 or of code page 866 has its letters taken in any case by
// its own rules, never by code page 1251's on its bytes: in UTF-8, гид and
// вид differ where 1251 would make their second bytes (і, І) one letter.
TEST_F(ListCheckTest, TakesLettersInTheListsOwnText) {
  Language = LangRussian;
  const std::string_view utf8[] = {
      "CS>\xD0\xB3\xD0\xB8\xD0\xB4>C:\\a>i>",  // гид
      "CS>\xD0\xB2\xD0\xB8\xD0\xB4>C:\\b>i>",  // вид
      "CS>\xD0\x93\xD0\x98\xD0\x94>C:\\c>i>",  // ГИД
      "CS>\xD1\x80\xD1\x8F>C:\\d>i>",          // ря
      "CS>\xD0\xA0\xD0\xAF>C:\\e>i>",          // РЯ
      "CS>caf\xC3\xA9>C:\\f>i>",               // café
      "CS>CAF\xC3\x89>C:\\g>i>",               // CAFÉ
  };
  std::vector<bool> repeated;
  for (const std::string& findings : FindingsOfLines(utf8)) {
    repeated.push_back(findings.find("\xE7\xE0\xED\xFF\xF2\xEE") != std::string::npos);
  }
  EXPECT_EQ(repeated, (std::vector<bool>{false, false, true, false, true, false, true}));
  // Code page 866: почта and ПОЧТА, said once as 866 text.
  const std::string_view dos[] = {
      "CS>\xAF\xAE\xE7\xE2\xA0>C:\\a>i>",
      "CS>\x8F\x8E\x97\x92\x80>C:\\b>i>",
      "CS>\xAF\xAE\xE7\xE2\xA0\xA0>C:\\c>i>",
  };
  Language = LangEnglish;
  EXPECT_EQ(FindingsOfLines(dos),
            (std::vector<std::string>{
                "the list is saved in the DOS code page 866: Cyrillic names will reach DUNQ's "
                "list in that code page; save it as ANSI text",
                "the name \"\x8F\x8E\x97\x92\x80\" is taken by the server at line 1", ""}));
}

TEST(LooksLikeDos866, TakesWordsOfItsLettersOnly) {
  EXPECT_TRUE(LooksLikeDos866("; \xE1\xA5\xE0\xA2\xA5\xE0\xEB"));   // серверы
  EXPECT_FALSE(LooksLikeDos866("; \xF1\xE5\xF0\xE2\xE5\xF0\xFB"));  // in 1251
  EXPECT_FALSE(LooksLikeDos866("; servers \x97 main"));             // a dash of 1251 or 1252
  EXPECT_FALSE(LooksLikeDos866("; \x84main\x93 \x85"));             // quotes and an ellipsis
  EXPECT_FALSE(LooksLikeDos866("; \xE1\xE0\xE7\xE0"));              // база in 1251
}

TEST_F(ListCheckTest, SaysWhatALineLosesOnEveryLine) {
  ListCheck check;
  const auto examine = [&check](std::uint64_t number, std::string_view line, LineDrops drops) {
    LineFindings findings;
    ExamineLine(check, number, line, KindOfLine(line), drops, findings);
    return findings.text;
  };
  // A lone CR before a record's tag: lines ended by CR alone, said once. The
  // reader gives such a list as one line, its CRs dropped.
  EXPECT_EQ(examine(1, "CS>a>C:\\a>i>CS>b>C:\\b>i>", {12, false, false}),
            "the lines end with CR alone and are read as one line; save the list with CR LF "
            "line ends; fields past the 3 it takes are ignored: \"CS>b>C:\\b>i>\"");
  // In a list with line feeds, a record after a lone CR is lost in its
  // line: said on every line, with what is lost, in a comment too.
  EXPECT_EQ(examine(2, "CS>c>C:\\a>i>CS>d>C:\\b>i>", {12, false, false}),
            "the server \"d\" after the CR is lost in this line; fields past the 3 it takes are "
            "ignored: \"CS>d>C:\\b>i>\"");
  EXPECT_EQ(examine(2, "; redirects belowCR>x>h>80>p>", {17, false, false}),
            "the redirect \"x\" after the CR is lost in the comment");
  // Any other lone CR, and a Ctrl-Z that cuts a line: on each line.
  EXPECT_EQ(examine(3, "FT>.a>b/c>", {5, false, false}), "a CR inside the line is dropped");
  EXPECT_EQ(examine(4, "FT>.b>b/c>", {5, false, false}), "a CR inside the line is dropped");
  // CRs just before the line break (CR CR LF) lose nothing.
  EXPECT_EQ(examine(4, "FT>.e>b/c>", {10, false, false}), "");
  EXPECT_EQ(examine(5, "FT>.c>b/", {std::string_view::npos, true, false}),
            "a Ctrl-Z ends the line's text; the rest of the line is not read; text after the "
            "last \">\" is kept in the file type: \"b/\"");
  EXPECT_EQ(examine(6, "FT>.d>b/c>", {std::string_view::npos, true, false}),
            "a Ctrl-Z ends the line's text; the rest of the line is not read");
  // A comment loses nothing, whatever the reader took out of it.
  EXPECT_EQ(examine(7, "; old", {3, true, false}), "");
  EXPECT_EQ(check.comments, 2u);
  EXPECT_EQ(check.found[static_cast<std::size_t>(Finding::kEndOfTextInLine)], 2u);
  EXPECT_EQ(check.found[static_cast<std::size_t>(Finding::kLoneCarriageReturn)], 2u);
}

// Non-breaking and zero-width spaces show as blanks, or as nothing, but are
// written: at a value's end they are named as what they are; a line of
// them and blanks is blank, and before a comment's mark still a comment.
// Runs of zero bytes, as a crash leaves them, are named wherever they are.
TEST_F(ListCheckTest, NamesInvisibleSpacesAndZeroBytesAsWhatTheyAre) {
  const LineCase cases[] = {
      {"CR>r>h\xA0>80>p>",
       "the host \"h\xA0\" has a non-breaking space at its end, which is written"},
      {"CR>r>h>8080\xA0>p>",
       "the port \"8080\xA0\" has a non-breaking space at its end, which is written"},
      {"CS>\xE2\x80\x8B"
       "docs>C:\\d>i>",
       "the name \"\xE2\x80\x8B"
       "docs\" has a zero-width space at its start, which is written"},
      {"FT>\xC2\xA0.css\xC2\xA0>text/css>",
       "the file type \"\xC2\xA0.css\xC2\xA0\" has a non-breaking space at its start and end, "
       "which is written"},
      // 0xA0 beside a letter past ASCII is a letter: a of code page 866.
      {"CS>\x8C\xAE\xE1\xAA\xA2\xA0>C:\\m>i>", ""},
      {"\xA0", ""},
      {" \xC2\xA0 \xE2\x80\x8B", ""},
      {"\xA0; a comment", ""},
      {"\xC2\xA0# a comment", ""},
      {"\0\0\0\0"sv, "zero bytes, as a crash leaves them: records may be missing here"},
      {"CR>a\0b>h>80>p>"sv, "the name \"a^@b\" holds a control byte, which is written"},
  };
  for (const LineCase& testCase : cases) {
    ListCheck check;
    check.utf8Decided = true;
    LineFindings findings;
    ExamineLine(check, 2, testCase.line, KindOfLine(testCase.line), {}, findings);
    EXPECT_EQ(findings.text, testCase.findings) << testCase.line;
  }
}

TEST_F(ListCheckTest, RecognisesTheEncodingWhereverItShows) {
  const struct {
    std::string_view firstLine;
    std::string_view listStart;
    std::string_view findings;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "CS>a>C:\\a>i>",
       "",
       "the list is saved as UTF-8 with a byte order mark, which hides the first tag; save it "
       "as ANSI text; skipped: \"\xEF\xBB\xBF"
       "CS\" is not CS, CR, CF or FT"},
      // Before text of an ANSI code page, the mark alone is to go.
      {"\xEF\xBB\xBF"
       "CS>\xCF\xEE>C:\\a>i>",
       "\xEF\xBB\xBF"
       "CS>\xCF\xEE>C:\\a>i>\r\nCS>b>C:\\b>i>\r\n",
       "the list begins with a UTF-8 byte order mark, which hides the first tag, but its text is "
       "not UTF-8; delete the mark (the 3 bytes before the first tag) and keep the text as it "
       "is; skipped: \"\xEF\xBB\xBF"
       "CS\" is not CS, CR, CF or FT"},
      // UTF-16 in either byte order, with its mark or without, whatever the
      // first line holds: said once, and nothing more of the list.
      {"\xFF\xFE"
       "C\0S\0>\0"sv,
       "", "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      {"C\0S\0>\0a\0"sv, "", "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      {"\0C\0S\0>"sv, "", "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      {"\0"sv, "\r\0\n\0C\0S\0>\0a\0>\0C\0:\0\\\0>\0i\0>\0\r\0\n\0"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      {"\r"sv, "\0\r\0\n\0C\0S\0>\0a\0>\0C\0:\0\\\0>\0i\0>\0\r\0\n"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      // Not UTF-16: a line of three bytes, or with one zero byte.
      {"a\0b"sv, "",
       "skipped: text, not a record (no \">\"); begin it with \";\" to make it a "
       "comment"},
      {"CS>a\0b>C:\\a>i>"sv, "", "the name \"a^@b\" holds a control byte, which is written"},
      // UTF-8 without a mark: named at its first line with a sequence.
      {"CS>\xD0\xA4\xD0\xBE\xD1\x80\xD1\x83\xD0\xBC>C:\\f>i>", "",
       "the list is saved as UTF-8 (here U+0424): names with such characters will reach DUNQ's "
       "list as UTF-8 bytes; save it as ANSI text"},
      // A character of four bytes is UTF-8 as those of two are.
      {"CS>site\xF0\x9F\x98\x80>C:\\www>index.html>", "",
       "the list is saved as UTF-8 (here U+1F600): names with such characters will reach DUNQ's "
       "list as UTF-8 bytes; save it as ANSI text"},
      // UTF-16 without its mark whose text has a character with no zero
      // byte (U+0401, bytes 01 04).
      {"C\0S\0>\0\x01\x04>\0C\0:\0\\\0>\0i\0>\0\r"sv,
       "C\0S\0>\0\x01\x04>\0C\0:\0\\\0>\0i\0>\0\r\0\n\0"sv,
       "the list is saved as Unicode (UTF-16); save it as ANSI text"},
      // Code page 1251 is not.
      {"CS>\xD4\xEE\xF0\xF3\xEC>C:\\f>i>", "", ""},
  };
  for (const auto& testCase : cases) {
    ListCheck check;
    LineFindings findings;
    ExamineLine(check, 1, testCase.firstLine, KindOfLine(testCase.firstLine), {}, findings,
                testCase.listStart);
    EXPECT_EQ(findings.text, testCase.findings) << testCase.firstLine;
    // Said once, at its first place.
    findings.clear();
    ExamineLine(check, 2, "FT>.a>b/c>", RecordKind::kFileType, {}, findings);
    EXPECT_EQ(findings.text, "") << testCase.firstLine;
  }
}

TEST_F(ListCheckTest, SaysUtf8OnceAtItsFirstLine) {
  const std::string_view lines[] = {
      "CS>a>C:\\a>i>",
      "CS>\xD0\xA4\xD0\xBE\xD1\x80\xD1\x83\xD0\xBC>C:\\f>i>",
      "CS>\xD0\x9F\xD0\xBE>C:\\p>i>",
  };
  const std::vector<std::string> found = FindingsOfLines(lines);
  EXPECT_EQ(found, (std::vector<std::string>{
                       "",
                       "the list is saved as UTF-8 (here U+0424): names with such characters "
                       "will reach DUNQ's list as UTF-8 bytes; save it as ANSI text",
                       ""}));
}

TEST_F(ListCheckTest, DescribesTheEndOfTheListWithTheBytesNotRead) {
  ListCheck check;
  LineFindings findings;
  DescribeEndOfList(check, 1234, false, findings);
  EXPECT_EQ(findings.text,
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: 1234");
  EXPECT_EQ(findings.column, 1u);
  findings.clear();
  DescribeEndOfList(check, 67108864, true, findings);
  EXPECT_EQ(findings.text,
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: 67108864 "
            "or more");
  // Two lines, each with its own finding.
  EXPECT_EQ(check.found[static_cast<std::size_t>(Finding::kEndOfList)], 2u);
}

TEST_F(ListCheckTest, SpeaksRussianWhenTheRunDoes) {
  Language = LangRussian;
  const LineCase cases[] = {
      {"SC>stats>", "строка пропущена: \"SC\" не CS, CR, CF или FT"},
      {"CS>billing>D:\\b>index.html",
       "после \"index.html\" нет закрывающего \">\": в Start Page будет записано \"\\\""},
      {"CS>legacy>D:\\b",
       "после \"D:\\b\" нет закрывающего \">\": Root Drive и Root Directory будут пустыми, в "
       "Start Page будет записано \"\\\""},
      {"CR>n>h>eighty>p>", "порт \"eighty\" не число от 1 до 65535"},
      {"CR>nohost>>80>p>", "пустое значение (хост): Target Host будет пустым"},
      {"CS>docs >C:\\d>i>", "имя \"docs \" кончается пробелом, и он будет записан"},
      {"CS>n>\\\\nas01>i>",
       "корневой путь \"\\\\nas01\" не вида \\\\server\\share: Root Drive — \"\\\", Root "
       "Directory — \"nas01\""},
      {"plain text",
       "строка пропущена: это текст, а не запись (в нём нет \">\"); начните её с \";\", чтобы "
       "она стала комментарием"},
      {"CF>n>h>80>p>Sales > Europe>",
       "\">\" внутри заголовка обрывает его: в Frame Title будет записано \"Sales\"; поля сверх 5 "
       "не берутся: \" Europe>\""},
  };
  for (const LineCase& testCase : cases) {
    EXPECT_EQ(ConvertFromCp1251(FindingsOf(testCase.line), ConsoleCodePage::kUtf8),
              testCase.findings)
        << testCase.line;
  }
  ListCheck check;
  LineFindings rest;
  DescribeWrappedRest(check, 4, rest);
  EXPECT_EQ(ConvertFromCp1251(rest.text, ConsoleCodePage::kUtf8),
            "строка пропущена: это конец записи строки 4, который почтовая программа перенесла на "
            "эту строку; исправление строки 4 соединяет их");
  EXPECT_EQ(ConvertFromCp1251(CheckTextOf(CheckText::kLinesReported), ConsoleCodePage::kUtf8),
            "Строк в отчёте");
  EXPECT_EQ(ConvertFromCp1251(FindingLabel(Finding::kEmptyValue), ConsoleCodePage::kUtf8),
            "строк с пустым значением");
}

}  // namespace
