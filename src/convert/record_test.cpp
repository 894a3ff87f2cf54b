/*
 * Checks the record conversion against fixed tables: trimming, field taking, tag kinds, drive
 * parts, and the exact bytes of each kind's block. Block is the common driver: it writes each line
 * by the exact path and the piece path, and, for each version of the block scan that finds the
 * line's first control byte at its end, by the scanned path too, and it fails unless all of them
 * give the same bytes. Each table is an array of unnamed structs, looped over with the input
 * streamed out on failure.
 */
#include "convert/record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The bytes 0x00 to 0x20 go, NUL included, but 0x7F and the high bytes stay, since Trim compares
// each byte as unsigned with 0x20; a text of blanks alone trims to empty.
TEST(Trim, RemovesEveryByteUpToSpaceAtBothEnds) {
  const struct {
    std::string_view text;
    std::string_view trimmed;
  } cases[] = {
      {" \t a b \r\n", "a b"},
      {std::string_view("\0\x1F\x20x\x01\0", 6), "x"},
      {"\x7F\x80 \xFF", "\x7F\x80 \xFF"},
      {" \t\r\n", ""},
      {"", ""},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(Trim(testCase.text), testCase.trimmed) << testCase.text;
  }
}

// Calls NextField `count` times on its own copy of the line: the first call drops the tag and
// gives the first field, and calls past the last mark give empty fields.
std::vector<std::string_view> FieldsOf(std::string_view line, int count) {
  std::vector<std::string_view> fields;
  for (int i = 0; i < count; ++i) {
    fields.push_back(NextField(line));
  }
  return fields;
}

// Fields keep their blanks here: for " x >> y >" the first call drops " x >" and meets '>' at
// once, giving "", and the second gives " y " as it stands.
TEST(NextField, TakesFieldsClosedByTheirMark) {
  using Fields = std::vector<std::string_view>;
  EXPECT_EQ(FieldsOf("CR>Red1>backend>81>page.html>", 4),
            (Fields{"Red1", "backend", "81", "page.html"}));
  // Text after the last '>' is no field; used-up fields are empty.
  EXPECT_EQ(FieldsOf("CS>a>b>tail", 4), (Fields{"a", "b", "", ""}));
  EXPECT_EQ(FieldsOf("CR>OnlyName", 3), (Fields{"", "", ""}));
  EXPECT_EQ(FieldsOf(" x >> y >", 3), (Fields{"", " y ", ""}));
}

// TakeField says which fields the line held, and leaves what follows.
TEST(NextField, TakeFieldSaysWhetherTheLineHeldTheField) {
  // Trace: "a" leaves ">>tail"; the next call drops one '>' and meets the other at once, giving ""
  // and leaving ">tail"; then the '>' is dropped, no mark is left, false comes back with "tail"; a
  // line with no '>' at all is left as it was.
  std::string_view working = "CS>a>>tail";
  std::string_view field;
  EXPECT_TRUE(TakeField(working, field));
  EXPECT_EQ(field, "a");
  EXPECT_TRUE(TakeField(working, field));
  EXPECT_EQ(field, "");
  EXPECT_EQ(working, ">tail");
  EXPECT_FALSE(TakeField(working, field));
  EXPECT_EQ(field, "");
  EXPECT_EQ(working, "tail");
  EXPECT_FALSE(TakeField(working, field));
  EXPECT_EQ(working, "tail");
}

// "\x01" trims away as a blank, "C S" stays three bytes and so no tag, and 0xC3 with bit 5 cleared
// is still no letter of a tag.
TEST(KindOfLine, FindsTheTagInAnyCaseWithBlanksAround) {
  const struct {
    std::string_view line;
    RecordKind kind;
  } cases[] = {
      {"CS>a>C:\\b>c>", RecordKind::kServer},
      {" cs >a>C:\\b>c>", RecordKind::kServer},
      {"\tCr\x01>x>", RecordKind::kRedirect},
      {"cF>", RecordKind::kFrame},
      {"ft > .txt > text/plain >", RecordKind::kFileType},
      {"CSX>a>", RecordKind::kNone},
      {">a>", RecordKind::kNone},
      {"CS", RecordKind::kNone},
      {"C S>a>", RecordKind::kNone},
      {"\xC3S>a>", RecordKind::kNone},
      {"", RecordKind::kNone},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(KindOfLine(testCase.line), testCase.kind) << testCase.line;
  }
}

// Any byte may come before the colon; for a share path a lone trailing backslash is dropped only
// when the path is longer than two bytes, so "\\\\" is kept whole.
TEST(DrivePart, IsALetterAndColonOrAServerAndShare) {
  const struct {
    std::string_view path;
    std::string_view drive;
  } cases[] = {
      {"C:\\www\\site", "C:"},
      {"c:www", "c:"},
      {"?:", "?:"},
      {"\\\\srv\\share\\dir", "\\\\srv\\share"},
      {"\\\\srv\\share\\", "\\\\srv\\share"},
      {"\\\\srv\\share", "\\\\srv\\share"},
      {"\\\\srv\\", "\\\\srv"},
      {"\\\\", "\\\\"},
      {"\\www", ""},
      {"www", ""},
      {"C", ""},
      {"", ""},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(DrivePart(testCase.path), testCase.drive) << testCase.path;
  }
}

// `context` is the std::string given with the sink; pieces are appended in the order they come.
void AppendPiece(void* context, std::string_view piece) {
  static_cast<std::string*>(context)->append(piece);
}

// The block of a line, by the exact path; the same bytes must come piece by
// piece, and, for a line with no control byte, by the scanned path with
// each version of the block scan.
std::string Block(std::string_view line) {
  // Sized for the most a block can take, then cut to the count of bytes written.
  std::string out(MaxBlockSize(line.size()), '\0');
  out.resize(WriteRecordBlock(out.data(), KindOfLine(line), line));
  std::string pieces;
  PutRecordBlockInPieces(KindOfLine(line), line, {AppendPiece, &pieces});
  EXPECT_EQ(pieces, out) << line;
  // A scanned line is followed by kScanSlack bytes that may be read.
  const std::string padded = std::string(line) + std::string(kScanSlack, '\n');
  const std::string_view paddedLine(padded.data(), line.size());
  // One vector split into two arrays of ScanWordsFor(padded.size()) words each, handed to the scan
  // as ScanBits.
  const std::size_t words = ScanWordsFor(padded.size());
  std::vector<std::uint64_t> both(2 * words);
  const ScanBits bits{both.data(), both.data() + words};
  for (const auto& [name, scanVersion] : ScanBlocksVersions()) {
    scanVersion(padded, bits);
    LineScan scan;
    ScanLineInBlocks(bits, 0, scan);
    // Only when the scan's control position is the line's end is the scanned path compared; the
    // kind it finds must match the exact path's too.
    if (scan.control == line.size()) {
      const RecordKind kind = KindOfScannedLine(paddedLine, scan);
      EXPECT_EQ(kind, KindOfLine(line)) << name << ": " << line;
      // The same MaxBlockSize buffer, which holds the kScanSlack bytes the wide copies may write
      // past the block.
      std::string scanned(MaxBlockSize(line.size()), '\0');
      scanned.resize(WriteScannedRecordBlock(scanned.data(), kind, paddedLine, scan));
      EXPECT_EQ(scanned, out) << name << ": " << line;
    }
  }
  return out;
}

// The server name comes untrimmed after "Create Server :", so " My Site " keeps its blanks, while
// every other value is trimmed; the 60-byte fields push marks past the first look, so the scanned
// path must take marks one by one; a line of unknown kind, like SKIP, gives no bytes.
TEST(WriteRecordBlock, WritesEachKindsLines) {
  const struct {
    std::string line;
    std::string block;
  } cases[] = {
      {"CS>MySite>C:\\www\\site>index.html>",
       "Create Server :MySite :\r\nRoot Drive : C :\r\nRoot Directory : \\www\\site :\r\n"
       "Start Page : \\index.html :\r\n\r\n"},
      {"CS> My Site >C:\\w> i.htm >",
       "Create Server : My Site  :\r\nRoot Drive : C :\r\nRoot Directory : \\w :\r\n"
       "Start Page : \\i.htm :\r\n\r\n"},
      {"CR>Red1>backend>81>path/page.html>",
       "Create Redirect : Red1 :\r\nTarget Host : backend :\r\nTarget Port : 81 :\r\n"
       "Target Page : /path/page.html :\r\n\r\n"},
      {"CF>News>backend>80>page>My Title>",
       "Create Frame : News :\r\nTarget Host : backend :\r\nTarget Port : 80 :\r\n"
       "Target Page : /page :\r\nFrame Title : My Title :\r\n\r\n"},
      // Blanks around a name, on either side: trimmed on both paths.
      {"CR>Red1 >backend >81 > page>",
       "Create Redirect : Red1 :\r\nTarget Host : backend :\r\nTarget Port : 81 :\r\n"
       "Target Page : /page :\r\n\r\n"},
      {"CR> Red2>  backend> 81>page >",
       "Create Redirect : Red2 :\r\nTarget Host : backend :\r\nTarget Port : 81 :\r\n"
       "Target Page : /page :\r\n\r\n"},
      {"CF> News >h> 80 >p> My Title >",
       "Create Frame : News :\r\nTarget Host : h :\r\nTarget Port : 80 :\r\n"
       "Target Page : /p :\r\nFrame Title : My Title :\r\n\r\n"},
      {"CR>OnlyName",
       "Create Redirect :  :\r\nTarget Host :  :\r\nTarget Port :  :\r\nTarget Page : / :\r\n\r\n"},
      {"CF> a \t> h >\t8 > p > t t >extra>",
       "Create Frame : a :\r\nTarget Host : h :\r\nTarget Port : 8 :\r\nTarget Page : /p :\r\n"
       "Frame Title : t t :\r\n\r\n"},
      {"FT>.html>text/html>", "File Type : .html:text/html:\r\n\r\n"},
      {"FT>.gif>image/gif", "File Type : .gif:image/gif\r\n\r\n"},
      {"ft > .txt > text/plain >", "File Type :  .txt : text/plain :\r\n\r\n"},
      {"FT>", "File Type : \r\n\r\n"},
      // One mark short: the last field, with no mark to close it, is empty.
      {"CS>s>C:\\w>page",
       "Create Server :s :\r\nRoot Drive : C :\r\nRoot Directory : \\w :\r\nStart Page : \\ "
       ":\r\n\r\n"},
      {"CR>r>h>81>page",
       "Create Redirect : r :\r\nTarget Host : h :\r\nTarget Port : 81 :\r\nTarget Page : / "
       ":\r\n\r\n"},
      // More marks than the record has fields.
      {"FT>a>b>c>d>e>f>g>h>", "File Type : a:b:c:d:e:f:g:h:\r\n\r\n"},
      {"CF>a>b>c>d>e>f>g>",
       "Create Frame : a :\r\nTarget Host : b :\r\nTarget Port : c :\r\nTarget Page : /d :\r\n"
       "Frame Title : e :\r\n\r\n"},
      // Fields and marks past the first 56 bytes, and a mark just past them.
      {"CF>" + std::string(60, 'n') + ">h>" + std::string(51, 'p') + ">x>",
       "Create Frame : " + std::string(60, 'n') + " :\r\nTarget Host : h :\r\nTarget Port : " +
           std::string(51, 'p') + " :\r\nTarget Page : /x :\r\nFrame Title :  :\r\n\r\n"},
      {"CS>" + std::string(60, 'n') + ">C:>i>",
       "Create Server :" + std::string(60, 'n') +
           " :\r\nRoot Drive : C :\r\nRoot Directory :  :\r\nStart Page : \\i :\r\n\r\n"},
      {"CR>r>h>8>p>" + std::string(60, 'x'),
       "Create Redirect : r :\r\nTarget Host : h :\r\nTarget Port : 8 :\r\nTarget Page : /p "
       ":\r\n\r\n"},
      {"FT>" + std::string(53, 't') + ">" + std::string(55, 'u') + ">v",
       "File Type : " + std::string(53, 't') + ":" + std::string(55, 'u') + ":v\r\n\r\n"},
      {"SKIP>a>", ""},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(Block(testCase.line), testCase.block) << testCase.line;
  }
}

// The root path of a server record gives the Root Drive and Root Directory
// lines.
TEST(WriteRecordBlock, SplitsTheRootPathIntoDriveAndDirectory) {
  // Root Drive is one byte, the first of the drive part, and Root Directory is the trimmed path
  // less its first two bytes: "\\\\srv\\share" gives "\\" and "srv\\share"; with no drive part the
  // whole trimmed path is the directory.
  const struct {
    std::string_view rootPath;
    std::string_view drive;
    std::string_view directory;
  } cases[] = {
      {"C:\\www\\site", "C", "\\www\\site"},
      {"D:\\", "D", "\\"},
      {"\\\\srv\\share\\dir", "\\", "srv\\share\\dir"},
      {"C:", "C", ""},
      // Only the server and share: the whole server name is kept.
      {"\\\\srv\\share", "\\", "srv\\share"},
      {"c:www", "c", "www"},
      {" C:\\www ", "C", "\\www"},
      {"\\\\srv\\", "\\", "srv\\"},
      // No drive part: the directory is the whole trimmed path.
      {" www\\site ", "", "www\\site"},
      {"", "", ""},
  };
  for (const auto& testCase : cases) {
    // Name "s" and start page "i" fixed, so each case differs only in the two root lines.
    const std::string line = "CS>s>" + std::string(testCase.rootPath) + ">i>";
    const std::string expected =
        "Create Server :s :\r\nRoot Drive : " + std::string(testCase.drive) +
        " :\r\nRoot Directory : " + std::string(testCase.directory) +
        " :\r\nStart Page : \\i :\r\n\r\n";
    EXPECT_EQ(Block(line), expected) << testCase.rootPath;
  }
}

// The string is built with its length, nine bytes, so the NUL stays in; it and the bytes 0xE9 are
// copied as they are, and the expected 22 bytes are counted the same way.
TEST(WriteRecordBlock, KeepsZeroAndHighBytes) {
  const std::string line("FT>\xE9t\xE9\0>x", 9);
  EXPECT_EQ(Block(line), std::string("File Type : \xE9t\xE9\0:x\r\n\r\n", 22));
}

}  // namespace
