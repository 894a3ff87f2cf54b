// The sure mends, and the rule that every mend obeys: the mended line
// checks clean, and its conversion writes each of its values as the mend
// shows it.
#include "check/mend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/list_check.h"
#include "text/messages.h"

namespace {

using namespace std::string_view_literals;

// The mend that the check offers for `line`, examined as line 2 of a list
// whose text raised nothing before.
std::string MendOffered(std::string_view line) {
  ListCheck check;
  check.utf8Decided = true;
  LineFindings findings;
  ExamineLine(check, 2, line, KindOfLine(line), {}, findings);
  return findings.mend;
}

// The mend checks clean, and the conversion writes each value between its
// marks as it stands (a root path's directory after its drive).
void ExpectMendHolds(const std::string& mend) {
  ListCheck check;
  LineFindings findings;
  ExamineLine(check, 2, mend, KindOfLine(mend), {}, findings);
  EXPECT_EQ(findings.text, "") << mend;
  if (KindOfLine(mend) == RecordKind::kNone) {
    return;
  }
  std::string written(MaxBlockSize(mend.size()), '\0');
  written.resize(WriteRecordBlock(written.data(), KindOfLine(mend), mend));
  std::string_view values = mend;
  values.remove_prefix(values.find('>') + 1);
  for (std::size_t mark = values.find('>'); mark != std::string_view::npos;
       mark = values.find('>')) {
    const std::string_view value = values.substr(0, mark);
    const std::string_view directory = value.substr(DrivePart(value).size());
    EXPECT_NE(written.find(directory), std::string::npos) << mend << " writes " << written;
    values.remove_prefix(mark + 1);
  }
}

class MendTest : public ::testing::Test {
 protected:
  void SetUp() override { Language = LangEnglish; }
};

TEST_F(MendTest, MendsWhatHasOneReading) {
  const struct {
    std::string_view line;
    std::string_view mend;
  } cases[] = {
      // Tags: swapped, spaced, doubled, with a dot, Cyrillic look-alikes
      // (code page 1251 and UTF-8); the fields' count decides the kind.
      {"SC>stats>C:\\www\\stats>index.html>", "CS>stats>C:\\www\\stats>index.html>"},
      {"RC>old>old.example.net>80>index.html>", "CR>old>old.example.net>80>index.html>"},
      {"FC>f>h>80>p>t>", "CF>f>h>80>p>t>"},
      {"TF>.zip>application/zip>", "FT>.zip>application/zip>"},
      {"C S>a>C:\\a>i>", "CS>a>C:\\a>i>"},
      {"F T>.svg>image/svg+xml>", "FT>.svg>image/svg+xml>"},
      {"CSS>a>C:\\a>i>", "CS>a>C:\\a>i>"},
      {"CS.>a>C:\\a>i>", "CS>a>C:\\a>i>"},
      {"\xD1S>a>C:\\a>i>", "CS>a>C:\\a>i>"},
      {"F\xD2>.a>b/c>", "FT>.a>b/c>"},
      {"\xD0\xA1R>r>h>80>p>", "CR>r>h>80>p>"},
      // A spreadsheet's quotes, cells and empty cells; a web page's tags.
      {"\"CS>a>C:\\a>i>\";;", "CS>a>C:\\a>i>"},
      {"\"CF>f>h>80>p>The \"\"best\"\" title>\"", "CF>f>h>80>p>The \"best\" title>"},
      {"CS;stats;C:\\www\\stats;index.html;", "CS>stats>C:\\www\\stats>index.html>"},
      {"\"CR\";\"r\";\"h\";\"80\";\"p\"", "CR>r>h>80>p>"},
      {"FT\t.css\ttext/css", "FT>.css>text/css>"},
      {"<p>CS>a>C:\\a>i></p>", "CS>a>C:\\a>i>"},
      {"<td>CS&gt;a&gt;C:\\a&gt;i&gt;</td><br>", "CS>a>C:\\a>i>"},
      // "&gt;" for ">"; "REM" for a comment.
      {"CS&gt;a&gt;C:\\a&gt;i&gt;", "CS>a>C:\\a>i>"},
      {"REM old servers", "; REM old servers"},
      {"rem", "; rem"},
      // The last ">" missing.
      {"CS>billing>D:\\inetpub\\billing>index.html", "CS>billing>D:\\inetpub\\billing>index.html>"},
      {"CF>f>h>80>p>Title  ", "CF>f>h>80>p>Title>"},
      {"FT>.gif>image/gif", "FT>.gif>image/gif>"},
      {"SC>s>C:\\s>i.htm", "CS>s>C:\\s>i.htm>"},
      // Blanks and control bytes at a name's ends; what follows a file
      // type's last ">" when it is only such bytes.
      {"CS> docs >C:\\d>i>", "CS>docs>C:\\d>i>"},
      {"CS>docs\a>C:\\d>i>", "CS>docs>C:\\d>i>"},
      {"FT> .css>text/css>", "FT>.css>text/css>"},
      {"FT>.css>text/css>\t\t", "FT>.css>text/css>"},
      // Root paths: quoted, with forward slashes, as a file: address.
      {"CS>a>\"C:\\www\\a\">i>", "CS>a>C:\\www\\a>i>"},
      {"CS>a>//nas/share/a>i>", "CS>a>\\\\nas\\share\\a>i>"},
      {"CS>a>file:///C:/www>i>", "CS>a>C:\\www>i>"},
      // Ports.
      {"CR>r>h>+80>p>", "CR>r>h>80>p>"},
      {"CR>r>h>:8080>p>", "CR>r>h>8080>p>"},
      {"CR>r>h>80.0>p>", "CR>r>h>80>p>"},
      {"CR>r>h>8,080>p>", "CR>r>h>8080>p>"},
      {"CR>r>h>8o80>p>", "CR>r>h>8080>p>"},
      {"CF>f>h>8080\xA0>p>t>", "CF>f>h>8080>p>t>"},
      // Invisible spaces at a value's ends.
      {"CR>r>h\xA0>80>p>", "CR>r>h>80>p>"},
      {"FT>.css>text/css\xC2\xA0>", "FT>.css>text/css>"},
      // A page that begins with its label's mark.
      {"CR>board>host>80>/board/index.php>", "CR>board>host>80>board/index.php>"},
      {"CS>docs>C:\\docs>\\index.html>", "CS>docs>C:\\docs>index.html>"},
      {"CS>docs>C:\\docs>/index.html>", "CS>docs>C:\\docs>index.html>"},
      {"CR>m>host>80>\\manual\\index.html>", "CR>m>host>80>manual\\index.html>"},
      // A known tag keeps its letters, but not what the conversion passes
      // over before it.
      {" cs > a>C:\\a>i>", "cs>a>C:\\a>i>"},
      {"\x01"
       "FT> .m>text/m>",
       "FT>.m>text/m>"},
      // Several mends on one line.
      {"SC> docs>C:\\d>\\i.htm", "CS>docs>C:\\d>i.htm>"},
      // Only what has a fault is changed: C:/www names its drive.
      {"SC>a>C:/www>i>", "CS>a>C:/www>i>"},
  };
  for (const auto& testCase : cases) {
    const std::string mend = MendOffered(testCase.line);
    EXPECT_EQ(mend, testCase.mend) << testCase.line;
    ExpectMendHolds(mend);
  }
}

// Where a fault has no sure reading, or the mended line would still lose
// something, no mend is offered.
TEST_F(MendTest, OffersNoneThatIsNotSure) {
  const std::string_view lines[] = {
      "CSS>.css>text/css>",                  // three fields: a file type's, not a server's
      "FTP>.bin>application/octet-stream>",  // a letter more, not doubled
      "XY>a>C:\\a>i>",                       // two letters off
      "CR:download>files.example.net>80>get.html>",
      "CS>a>C:\\a>",              // a field missing: which start page?
      "FT>.js",                   // no MIME type
      "CR>r>h>0>p>",              // a port of 0
      "CR>r>h>eighty>p>",         // a word
      "CR>r>h>80.5>p>",           // not a whole number
      "CR>r>h>>p>",               // an empty value
      "CS>Site>www>i.htm>",       // a root path without a drive
      "CS> docs>www>i.htm>",      // a mend for the name, none for the root path
      "CS>SC>C:/a>i> extra",      // the dropped text is not mended
      "CS>a\ab>C:\\a>i>",         // a control byte inside a name
      "FT>.css>text/css>\0\0\0",  // zero bytes, as a crash leaves: records may be missing
      "FT>.txt>text/plain>   ; plain text",
      "plain text",
      "CS;a;C:\\a",     // a field missing
      "CR;r;h;80;p;t",  // one too many for a redirect, one too few for a frame
  };
  for (const std::string_view line : lines) {
    EXPECT_EQ(MendOffered(line), "") << line;
  }
  // A repeated name keeps its finding: no mend of its line answers it.
  ListCheck check;
  LineFindings findings;
  ExamineLine(check, 1, "CS>a>C:\\a>i>", RecordKind::kServer, {}, findings);
  ExamineLine(check, 2, "CS> a>C:/a>i>", RecordKind::kServer, {}, findings);
  EXPECT_NE(findings.text.find("is taken"), std::string::npos);
  EXPECT_EQ(findings.mend, "");
}

TEST_F(MendTest, TakesTheKindThatTheFieldsCountShows) {
  EXPECT_EQ(KindOfMistypedTag("RC", 4), RecordKind::kRedirect);
  EXPECT_EQ(KindOfMistypedTag("RC", 5), RecordKind::kNone);
  EXPECT_EQ(KindOfMistypedTag("FC", 5), RecordKind::kFrame);
  EXPECT_EQ(KindOfMistypedTag("CCS", 3), RecordKind::kServer);
  EXPECT_EQ(KindOfMistypedTag("CS", 2), RecordKind::kNone);
}

}  // namespace
