// The check of whole lists, read through the conversion's reader from
// bytes held in memory: what is reported, on which line, and what is not.
#include "check/check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "check/list_check.h"
#include "convert/convert.h"
#include "read_in_pieces.h"
#include "text/messages.h"

namespace {

using namespace std::string_view_literals;

void TakeReport(void* context, std::string_view reportLine, std::size_t /*pathSize*/) {
  static_cast<std::vector<std::string>*>(context)->emplace_back(reportLine);
}

struct Checked {
  std::vector<std::string> reports;
  ListCheck check;
};

// Checks `list`, read `pieceSize` bytes at a time, the quick way for
// clean records or, with `plainOnly`, every line examined whole.
Checked CheckOf(std::string_view list, std::size_t pieceSize, bool plainOnly) {
  Language = LangEnglish;
  ResetCounts();
  LineReader reader;
  reader.initialCapacity = 4096;
  ReadFromString(reader, list, pieceSize);
  Checked checked;
  checked.check.plainOnly = plainOnly;
  const std::uint64_t reported =
      CheckList(reader, "l", {TakeReport, &checked.reports}, checked.check);
  // Each line reported, each followed by its mend where it has one.
  EXPECT_EQ(reported + checked.check.mended, checked.reports.size());
  return checked;
}

// The same both ways, which must give the same report, the same comments
// and findings by kind.
Checked CheckOf(std::string_view list, std::size_t pieceSize = 4096) {
  Checked checked = CheckOf(list, pieceSize, false);
  const Checked plain = CheckOf(list, pieceSize, true);
  EXPECT_EQ(checked.reports, plain.reports) << list;
  EXPECT_EQ(checked.check.comments, plain.check.comments) << list;
  EXPECT_EQ(checked.check.found, plain.check.found) << list;
  return checked;
}

std::uint64_t Found(const Checked& checked, Finding kind) {
  return checked.check.found[static_cast<std::size_t>(kind)];
}

// A list on a disk has its tables sized for the names that its first read
// foretells: its records there, in as many bytes as its whole lines there
// take, times the list's size. One whose size is not known (a pipe, a
// device) keeps the first tables' sizes.
TEST(CheckList, SizesItsTablesForTheNamesThatItsStartForetells) {
  std::string list = "; servers\r\n\r\n";
  for (int i = 0; i < 98; ++i) {
    list += "CS>s" + std::to_string(i % 10) + ">C:\\s>i.htm>\r\n";
  }
  for (const std::uint64_t times : {0U, 20000U}) {
    Language = LangEnglish;
    ResetCounts();
    LineReader reader;
    reader.initialCapacity = 4096;
    reader.fileSize = list.size() * times;
    ReadFromString(reader, list, 4096);
    std::vector<std::string> reports;
    ListCheck check;
    CheckList(reader, "l", {TakeReport, &reports}, check);
    EXPECT_EQ(reports.size(), 88U);
    if (times == 0) {
      EXPECT_EQ(check.names.firstPages, nullptr);
      continue;
    }
    // 98 records in 100 lines: 1,960,000 names, and about 13 bytes each.
    ASSERT_NE(check.names.firstPages, nullptr);
    const std::uint64_t bytes = BucketsIn(check.names.firstPages) * sizeof(NameUses::Bucket);
    EXPECT_GE(bytes, 1960000U * 12);
    EXPECT_LE(bytes, 1960000U * 27 / 2);
  }
}

// Lines ended by CR CR LF, as some tools save every line, lose nothing; a
// CR inside a line is still said.
TEST(CheckList, TakesTheCrsBeforeALineBreakForTheLineBreak) {
  const Checked checked = CheckOf("FT>.a>b/c>\r\r\n\r\r\nCS>s>C:\\s>i>\r\r\r\nFT>.b>b\r/c>\r\r\n");
  EXPECT_EQ(checked.reports,
            (std::vector<std::string>{"l:4:8: a CR inside the line is dropped: FT>.b>b/c>"}));
}

TEST(CheckList, TakesTheEndOfFileMarkOfOldEditorsAsNoLoss) {
  const struct {
    std::string_view list;
    std::vector<std::string> reports;
  } cases[] = {
      // After the last record, on a line of its own, with blanks, line ends
      // and more of them after it: the end-of-file mark.
      {"FT>.css>text/css>\x1A", {}},
      {"FT>.css>text/css>\r\n\x1A", {}},
      {"FT>.css>text/css>\x1A \r\n\r\n\x1A\x1A  \n", {}},
      {"; a list\r\nFT>.css>text/css>\r\n\x1A\r\n  \r\n\x1A", {}},
      // What else the line loses is said all the same.
      {"FT>.css>\x1A", {"l:1:9: the MIME type is empty: File Type will be \".css:\": FT>.css>"}},
      // A record after it, or text: the 0x1A cut a line, or ended the list.
      {"FT>.a>text/a>\x1A\r\n\r\nFT>.b>text/b>\r\n",
       {"l:1:14: a Ctrl-Z ends the line's text; the rest of the line is not read: FT>.a>text/a>"}},
      {"FT>.a>text/a>\x1A ext>\r\nFT>.b>text/b>\x1A more\r\n",
       {"l:1:14: a Ctrl-Z ends the line's text; the rest of the line is not read: FT>.a>text/a>",
        "l:2:14: a Ctrl-Z ends the line's text; the rest of the line is not read: FT>.b>text/b>"}},
      {"FT>.a>text/a>\x1A\r\n\x1A text",
       {"l:1:14: a Ctrl-Z ends the line's text; the rest of the line is not read: FT>.a>text/a>",
        "l:2:1: a Ctrl-Z at the start of the line ends the list; bytes after it not read: 5: "
        "^Z text"}},
      // The line that a 0x1A ends the list at, shown up to its line break.
      {"FT>.a>text/a>\n\x1A"
       "FT>.b>text/b>\nFT>.c>text/c>\n",
       {"l:2:1: a Ctrl-Z at the start of the line ends the list; bytes after it not read: 28: "
        "^ZFT>.b>text/b>"}},
  };
  for (const auto& testCase : cases) {
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{4096}}) {
      EXPECT_EQ(CheckOf(testCase.list, pieceSize).reports, testCase.reports)
          << testCase.list << " in pieces of " << pieceSize;
    }
  }
}

// A record that a mail client wrapped: the rest of its last value on the
// next line. Closing the value where the line ends would cut it, so that
// mend is not offered; it is for a line whose next line is no such rest.
TEST(CheckList, OffersNoMendThatWouldCutAWrappedValue) {
  for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{4096}}) {
    const Checked checked = CheckOf(
        "CF>news>h>80>p>Local\r\nNews>\r\nCS>a>C:\\a>i\r\n\r\nCS>b>C:\\b>i\r\n; c\r\n"
        "CS>c>C:\\c>i",
        pieceSize);
    EXPECT_EQ(checked.reports,
              (std::vector<std::string>{
                  "l:1:16: \"Local\" has no closing \">\": Frame Title will be empty: "
                  "CF>news>h>80>p>Local",
                  "l:2:1: skipped: \"News\" is not CS, CR, CF or FT: News>",
                  "l:3:11: \"i\" has no closing \">\": Start Page will be \"\\\": CS>a>C:\\a>i",
                  "  mend: CS>a>C:\\a>i>",
                  "l:5:11: \"i\" has no closing \">\": Start Page will be \"\\\": CS>b>C:\\b>i",
                  "  mend: CS>b>C:\\b>i>",
                  "l:7:11: \"i\" has no closing \">\": Start Page will be \"\\\": CS>c>C:\\c>i",
                  "  mend: CS>c>C:\\c>i>"}))
        << pieceSize;
  }
  // A record of its own after it, its tag mistyped, or a web page's line,
  // is no such rest; nor has a line of cells a value to close.
  const Checked checked = CheckOf(
      "CS>a>C:\\a>i\r\nSC>b>C:\\b>i>\r\nCR\tr\th\t80\tp\r\n<p>CS&gt;c&gt;C:\\c&gt;i&gt;</p>\r\n");
  EXPECT_EQ(std::count(checked.reports.begin(), checked.reports.end(), "  mend: CS>a>C:\\a>i>"), 1);
  EXPECT_EQ(std::count(checked.reports.begin(), checked.reports.end(), "  mend: CR>r>h>80>p>"), 1);
}

// A record that a mail client wrapped where a blank stood: the mend of its
// first line joins the two, and the second is said to be its rest. Where
// the join would not check clean, or the next line is no rest (a comment,
// a record, a line with a CR inside, or after a blank line), it is not.
TEST(CheckList, JoinsARecordThatAMailClientWrappedWhereABlankStood) {
  constexpr std::string_view kRest =
      "skipped: the rest of line 1's record, which a mail client wrapped onto this line; the "
      "mend of line 1 joins the two: ";
  const struct {
    std::string_view list;
    std::vector<std::string> reports;
  } cases[] = {
      {"CF>news>h>80>p>Local \r\nNews>\r\n",
       {"l:1:16: \"Local\" has no closing \">\": Frame Title will be empty: CF>news>h>80>p>Local ",
        "  mend: CF>news>h>80>p>Local News>", "l:2:1: " + std::string(kRest) + "News>"}},
      {"SC>a>C:\\my\n site>i>",
       {"l:1:1: skipped: \"SC\" is not CS, CR, CF or FT: SC>a>C:\\my",
        "  mend: CS>a>C:\\my site>i>", "l:2:1: " + std::string(kRest) + " site>i>"}},
      {"CF>news>h>80>p>Local \r\n; News>\r\n",
       {"l:1:16: \"Local\" has no closing \">\": Frame Title will be empty: CF>news>h>80>p>Local ",
        "  mend: CF>news>h>80>p>Local>"}},
      {"CS>a>C:\\my \r\nsite>i>x>\r\n",
       {"l:1:6: \"C:\\my\" has no closing \">\": Root Drive and Root Directory will be empty, "
        "Start Page will be \"\\\": CS>a>C:\\my ",
        "l:2:1: skipped: \"site\" is not CS, CR, CF or FT: site>i>x>"}},
      {"CF>news>h>80>p>Local \r\nNe\rws>\r\n",
       {"l:1:16: \"Local\" has no closing \">\": Frame Title will be empty: CF>news>h>80>p>Local ",
        "l:2:3: a CR inside the line is dropped; skipped: \"News\" is not CS, CR, CF or FT: "
        "News>"}},
      {"CF>news>h>80>p>Local \r\n\r\nNews>\r\n",
       {"l:1:16: \"Local\" has no closing \">\": Frame Title will be empty: CF>news>h>80>p>Local ",
        "  mend: CF>news>h>80>p>Local>",
        "l:3:1: skipped: \"News\" is not CS, CR, CF or FT: News>"}},
  };
  for (const auto& testCase : cases) {
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{4096}}) {
      EXPECT_EQ(CheckOf(testCase.list, pieceSize).reports, testCase.reports)
          << testCase.list << " in pieces of " << pieceSize;
    }
  }
  // A mail's line holds at most 998 bytes: a first line of 998 is joined,
  // one of 999 is no part of a wrapped record.
  for (const std::size_t size : {std::size_t{998}, std::size_t{999}}) {
    std::string first = "CF>news>h>80>p>Local";
    first.append(size - first.size() - 1, 'x');
    first += ' ';
    const Checked wrapped = CheckOf(first + "\r\nNews>\r\n");
    EXPECT_EQ(wrapped.check.mended, size == 998 ? 1u : 0u) << size;
    EXPECT_EQ(wrapped.reports.back().starts_with("l:2:1: " + std::string(kRest)), size == 998)
        << size;
  }
  // A line whose name is repeated has no mend, joined or not.
  const Checked repeated = CheckOf("CR>r>h>80>p>\r\nCR>r>h>80>long \r\npage>\r\n");
  EXPECT_EQ(repeated.check.mended, 0u);
  EXPECT_EQ(repeated.reports.back(), "l:3:1: skipped: \"page\" is not CS, CR, CF or FT: page>");
}

TEST(CheckList, CountsTheUnreadBytesUpToItsLimit) {
  // 64 MiB after the 0x1A is the most counted: up to that many is said
  // exactly, one more as "or more".
  constexpr std::size_t kMostCounted = 64 * 1024 * 1024;
  std::string list = "\x1A";
  list.append(kMostCounted - 1, 'x');
  Checked checked = CheckOf(list, 1 << 20);
  ASSERT_EQ(checked.reports.size(), 1u);
  EXPECT_NE(checked.reports[0].find("not read: 67108863: ^Zxxx"), std::string::npos);
  list += "x";
  checked = CheckOf(list, 1 << 20);
  ASSERT_EQ(checked.reports.size(), 1u);
  EXPECT_NE(checked.reports[0].find("not read: 67108864: ^Zxxx"), std::string::npos);
  list += "x";
  checked = CheckOf(list, 1 << 20);
  ASSERT_EQ(checked.reports.size(), 1u);
  EXPECT_NE(checked.reports[0].find("not read: 67108864 or more: ^Zxxx"), std::string::npos);
}

TEST(CheckList, CountsCommentsAndFindingsByKind) {
  const Checked checked = CheckOf(
      "; the intranet\r\n# old servers\r\n// TODO\r\nCS>>C:\\a>>\r\nCR>a>>>p>\r\n"
      "plain text\r\nCR>a>h>80>p>\r\n");
  EXPECT_EQ(checked.check.comments, 3u);
  EXPECT_EQ(checked.reports.size(), 4u);
  // Four empty values on two lines.
  EXPECT_EQ(Found(checked, Finding::kEmptyValue), 2u);
  EXPECT_EQ(Found(checked, Finding::kNotARecord), 1u);
  EXPECT_EQ(Found(checked, Finding::kNameRepeated), 1u);
  EXPECT_EQ(Found(checked, Finding::kNotATag), 0u);
}

TEST(CheckList, SaysUtf16OnceWhateverItsFirstLineHolds) {
  for (const std::string_view list : {
           "\r\0\n\0C\0S\0>\0a\0>\0C\0:\0\\\0>\0i\0>\0\r\0\n\0C\0R\0>\0"sv,
           "\xFF\xFE\r\0\n\0C\0S\0>\0a\0>\0C\0:\0\\\0>\0i\0>\0\r\0\n\0"sv,
           "\0\r\0\n\0C\0S\0>\0a\0>\0C\0:\0\\\0>\0i\0>\0\r\0\n"sv,
       }) {
    const Checked checked = CheckOf(list, 3);
    ASSERT_EQ(checked.reports.size(), 1u);
    EXPECT_TRUE(checked.reports[0].starts_with(
        "l:1:1: the list is saved as Unicode (UTF-16); save it as ANSI text: "))
        << checked.reports[0];
  }
}

TEST(CheckList, FindsTheSameTheQuickWayAsLineByLine) {
  // Clean records, which the quick way takes, beside lines that it leaves
  // to the whole examination, each after a clean one: repeats across both,
  // values that a rule finds fault with or that only look like it, bytes
  // that the scan does not mark, comments and blank lines; enough of them
  // to fill the reader's buffer and the queue of names many times over.
  const std::string_view lines[] = {
      "CS>intranet>C:\\www>index.html>",
      "CR>radio>radio.example.net>8080>listen/now.html>",
      "CF>frame>h.example.net>443>p.html>The title>",
      "FT>.css>text/css>",
      "FT>.tar.gz>application/x-tar>gzip>",
      "CS>Intranet>\\\\nas01\\www>start.htm>",
      "CS>share>\\\\nas01>i>",
      "CS>drive>1:\\www>i>",
      "CS>page>C:\\w>\\i>",
      "CR>port>h>eighty>p>",
      "CR>port0>h>0>p>",
      "CR>page>h>80>/p>",
      "CR> padded >h>80>p>",
      "CS>docs >C:\\w>i>",
      "FT> .pad>text/x>",
      "FT>.nomime>>",
      "FT>.kept>text/k>more",
      "CS>extra>C:\\w>i>j>",
      "CS>short>C:\\w>",
      "CS>dropped>C:\\w>i> text",
      "CR>del>h>80>p\x7F>",
      "CS>\xD0\x9F\xD0\xBE>C:\\w>i>",
      "CS>\xCF\xEE\xF7\xF2\xE0>C:\\w>i>",
      "CR>nbsp>h\xA0>80>p>",
      "CS>zwsp\xE2\x80\x8B>C:\\w>i>",
      "CS>zeros>C:\\w>i>\0\0"sv,
      "; a comment",
      "",
      "plain text",
      "FT>.CSS>text/css>",
      "CR>RADIO>radio.example.net>80>p>",
  };
  std::string list;
  for (int round = 0; round < 40; ++round) {
    for (std::size_t i = 0; i < std::size(lines); ++i) {
      // Each line once as written, and a clean record of a name of its own.
      list += lines[i];
      list += "\r\n";
      list += "CF>f" + std::to_string(round) + "_" + std::to_string(i) + ">h>80>p>t>\r\n";
    }
  }
  for (const std::size_t pieceSize : {std::size_t{7}, std::size_t{4096}}) {
    const Checked checked = CheckOf(list, pieceSize);
    // Of the 28 records, three repeat names in another letter case, and
    // every later round repeats them all.
    EXPECT_EQ(Found(checked, Finding::kNameRepeated), 3u + 28u * 39u) << pieceSize;
    EXPECT_EQ(Found(checked, Finding::kUtf8), 1u) << pieceSize;
  }
  // A scanned part of ASCII alone spares its lines the test for bytes from
  // 0x7F on; a later part that holds them is tested anew.
  std::string asciiFirst;
  for (int i = 0; i < 400; ++i) {
    asciiFirst += "CF>a" + std::to_string(i) + ">h>80>p>t>\r\n";
  }
  asciiFirst += "CR>del>h>80>p\x7F>\r\nCR>nbsp>h\xA0>80>p>\r\n";
  for (const std::size_t pieceSize : {std::size_t{7}, std::size_t{4096}}) {
    const Checked checked = CheckOf(asciiFirst, pieceSize);
    EXPECT_EQ(Found(checked, Finding::kControlByte), 1u) << pieceSize;
    EXPECT_EQ(Found(checked, Finding::kInvisibleSpace), 1u) << pieceSize;
  }
}

}  // namespace
