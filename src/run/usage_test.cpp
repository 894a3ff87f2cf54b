#include "run/usage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "run/messages.h"

namespace {

TEST(Usage, FirstRequestInTheArgumentsDecides) {
  const struct {
    std::vector<const char*> arguments;
    bool slashAsksForHelp;
    Request request;
  } cases[] = {
      {{}, false, Request::kConvert},
      {{"list.lst", "-v"}, false, Request::kConvert},
      {{"--help"}, false, Request::kHelp},
      {{"--version"}, false, Request::kVersion},
      {{"x", "--version", "--help"}, false, Request::kVersion},
      {{"--help", "--version"}, false, Request::kHelp},
      // Only the exact words: anything else is an ignored argument.
      {{"--HELP", "--help=1", "-h", "--versio", "/h", "-?"}, true, Request::kConvert},
      {{"/?"}, false, Request::kConvert},
      {{"/?"}, true, Request::kHelp},
      {{"list.lst", "/?", "--version"}, true, Request::kHelp},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(RequestFromArguments(testCase.arguments, testCase.slashAsksForHelp), testCase.request)
        << (testCase.arguments.empty() ? "(none)" : testCase.arguments.front());
  }
}

// Every line of the usage fits an 80-column console with room for the
// cursor, and ends with CR LF but the last. (The Russian text is pinned
// whole by the end-to-end cases.)
TEST(Usage, LinesFitTheConsole) {
  Language = LangEnglish;
  const std::string text = UsageText();
  EXPECT_TRUE(text.ends_with("exit")) << text;
  std::size_t lineStart = 0;
  while (lineStart < text.size()) {
    std::size_t lineEnd = text.find("\r\n", lineStart);
    if (lineEnd == std::string::npos) {
      lineEnd = text.size();
    }
    EXPECT_LE(lineEnd - lineStart, 79u) << text.substr(lineStart, lineEnd - lineStart);
    EXPECT_EQ(std::min(text.find_first_of("\r\n", lineStart), text.size()), lineEnd) << lineStart;
    lineStart = lineEnd + 2;
  }
}

}  // namespace
