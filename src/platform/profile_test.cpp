#include "platform/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/profile_corpus.h"

namespace {

std::string_view ListFile(std::string_view content) {
  return FindProfileValue(content, "Server", "List File");
}

TEST(FindProfileValue, FindsTheValueAsTheWindowsProfileReaderDoes) {
  for (const ProfileCase& testCase : kProfileCorpus) {
    EXPECT_EQ(ListFile(testCase.content), testCase.value) << testCase.content;
  }
}

TEST(FindProfileValue, KeepsZeroAndHighBytesInTheValue) {
  const std::string content("[Server]\nList File=\xC0\0b.lst\n", 27);
  EXPECT_EQ(ListFile(content), std::string_view("\xC0\0b.lst", 7));
}

}  // namespace
