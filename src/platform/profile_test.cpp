#include "platform/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string_view ListFile(std::string_view content) {
  return FindProfileValue(content, "Server", "List File");
}

TEST(FindProfileValue, FindsTheValueAsTheWindowsProfileReaderDoes) {
  const struct {
    std::string_view content;
    std::string_view value;
  } cases[] = {
      {"[Server]\r\nList File=C:\\yarb\\yarb.lst\r\n", "C:\\yarb\\yarb.lst"},
      {"[Server]\nList File=a.lst", "a.lst"},
      {"[Server]\rList File=a.lst\rOther=b", "a.lst"},
      {"\xEF\xBB\xBF[Server]\nList File=a.lst\n", "a.lst"},
      {"[sErVeR]\nlist file=a.lst\n", "a.lst"},
      {" \t[ Server\t] trailing text\n \tList File \t= \t a b.lst \t\n", "a b.lst"},
      {"[Server]\nList File=\" a.lst \"\n", " a.lst "},
      {"[Server]\nList File='a.lst'\n", "a.lst"},
      {"[Server]\nList File=\"a.lst'\n", "\"a.lst'"},
      {"[Server]\nList File=\"\n", "\""},
      {"[Server]\nList File=a.lst ; comment\n", "a.lst ; comment"},
      {"[Server]\nList File=first.lst\nList File=second.lst\n", "first.lst"},
      {"[Server]\nOther=x\n[Server]\nList File=second.lst\n", ""},
      {"[Other]\nList File=other.lst\n[Server]\nList File=a.lst\n", "a.lst"},
      {"List File=before.lst\n[Server]\n", ""},
      {"[Server\nList File=a.lst\n", ""},
      {"[Server]\n[Server\nList File=a.lst\n", "a.lst"},
      {"[Server]\nList File\nList File=a.lst\n", ""},
      {"[Server]\nList File=\n", ""},
      {"[Server]\nList File=\"\"\n", ""},
      {"[Server]\nListFile=a.lst\n", ""},
      {"[Server]\n;List File=a.lst\n", ""},
      {"", ""},
      {"[Server]", ""},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(ListFile(testCase.content), testCase.value) << testCase.content;
  }
}

TEST(FindProfileValue, KeepsZeroAndHighBytesInTheValue) {
  const std::string content("[Server]\nList File=\xC0\0b.lst\n", 27);
  EXPECT_EQ(ListFile(content), std::string_view("\xC0\0b.lst", 7));
}

}  // namespace
