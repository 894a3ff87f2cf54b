#include "platform/profile.h"

#include <gtest/gtest.h>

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

}  // namespace
