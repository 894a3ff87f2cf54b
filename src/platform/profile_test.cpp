#include "platform/profile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/profile_corpus.h"

namespace {

std::string ListFile(std::string_view content) {
  return FindProfileValue(content, "Server", "List File");
}

// The same, with the bytes fed `pieceSize` at a time.
std::string ListFileInPieces(std::string_view content, std::size_t pieceSize) {
  ProfileSearch search;
  search.section = "Server";
  search.key = "List File";
  for (std::size_t at = 0; at < content.size(); at += pieceSize) {
    FeedProfile(search, content.substr(at, pieceSize));
  }
  EndProfile(search);
  return search.value;
}

TEST(FindProfileValue, FindsTheValueAsTheWindowsProfileReaderDoes) {
  for (const ProfileCase& testCase : kProfileCorpus) {
    EXPECT_EQ(ListFile(testCase.content), testCase.value) << testCase.content;
    for (const std::size_t pieceSize : {1UL, 2UL, 3UL, 5UL}) {
      EXPECT_EQ(ListFileInPieces(testCase.content, pieceSize), testCase.value)
          << testCase.content << " fed " << pieceSize << " bytes at a time";
    }
  }
}

TEST(FindProfileValue, KeepsZeroAndHighBytesInTheValue) {
  const std::string content("[Server]\nList File=\xC0\0b.lst\n", 27);
  EXPECT_EQ(ListFile(content), std::string_view("\xC0\0b.lst", 7));
}

// Memory is bounded by kLongestProfileLine: longer lines are judged by their
// start, and a value longer than that is no value.
TEST(FindProfileValue, JudgesLongLinesByTheirStart) {
  const std::string filler = "Filler=" + std::string(3 * kLongestProfileLine, 'v') + "\r\n";
  EXPECT_EQ(ListFile(filler + "[Server]\r\n" + filler + "List File=a.lst\r\n"), "a.lst");
  const std::string longest(kLongestProfileLine - std::string_view("List File=").size(), 'n');
  EXPECT_EQ(ListFile("[Server]\nList File=" + longest + "\n"), longest);
  EXPECT_EQ(ListFile("[Server]\nList File=" + longest + "n\n"), "");
  EXPECT_EQ(ListFileInPieces("[Server]\nList File=" + longest + "nnn\nList File=b\n", 4096), "");
}

// UTF-16 text of `ascii` and the code units after it, little- or
// big-endian, with the byte order mark.
std::string Utf16(std::string_view ascii, std::initializer_list<char16_t> more, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  const auto add = [&bytes, bigEndian](char16_t unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  };
  for (const char c : ascii) {
    add(static_cast<char16_t>(c));
  }
  for (const char16_t unit : more) {
    add(unit);
  }
  return bytes;
}

// A file saved as "Unicode" by Notepad: read as UTF-16 whatever the pieces
// cut, its value given in UTF-8 (a pair of surrogates as one character, a
// surrogate alone as U+FFFD, even as the file's last unit), whether or not
// a line break ends it.
TEST(FindProfileValue, ReadsAFileSavedAsUtf16) {
  const struct {
    std::initializer_list<char16_t> name;
    std::string_view value;
  } cases[] = {
      {{u'a', u'.', u'l', u's', u't'}, "a.lst"},
      {{0x0421, 0x043F, u'.', u'l'}, "\xD0\xA1\xD0\xBF.l"},
      {{0xD83D, 0xDCC4, u'x'}, "\xF0\x9F\x93\x84x"},
      {{0xD83D, u'x', 0xDCC4}, "\xEF\xBF\xBDx\xEF\xBF\xBD"},
      {{u'x', 0xD83D}, "x\xEF\xBF\xBD"},
      {{0x0080, 0x07FF, 0x0800}, "\xC2\x80\xDF\xBF\xE0\xA0\x80"},
  };
  for (const auto& testCase : cases) {
    for (const bool bigEndian : {false, true}) {
      for (const bool lineBreak : {false, true}) {
        std::string content = Utf16("[Server]\r\nList File=", testCase.name, bigEndian);
        if (lineBreak) {
          content += Utf16("\r\n", {}, bigEndian).substr(2);
        }
        EXPECT_EQ(ListFile(content), testCase.value);
        for (const std::size_t pieceSize : {1UL, 3UL, 4096UL}) {
          EXPECT_EQ(ListFileInPieces(content, pieceSize), testCase.value) << pieceSize;
        }
      }
    }
  }
  // Without the mark, zero bytes are bytes of the value, as before.
  EXPECT_EQ(ListFile(std::string_view("[Server]\nList File=a\0b\n", 23)),
            std::string_view("a\0b", 3));
  // A file of one byte.
  EXPECT_EQ(ListFile("x"), "");
}

}  // namespace
