#include "app/usage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/messages.h"

namespace {

TEST(Usage, AnyOtherArgumentIsRefusedAndTheFirstRequestDecides) {
  const struct {
    std::vector<const char*> arguments;
    bool slashAsksForHelp;
    Request request;
    std::string_view refused;
    std::string_view mendedCopy = {};
  } cases[] = {
      {{}, false, Request::kConvert, ""},
      {{"--check"}, false, Request::kCheck, ""},
      {{"--check", "--check"}, false, Request::kCheck, ""},
      {{"--help"}, false, Request::kHelp, ""},
      {{"--version"}, false, Request::kVersion, ""},
      {{"--check", "--version", "--help"}, false, Request::kVersion, ""},
      {{"--help", "--version", "--check"}, false, Request::kHelp, ""},
      // Only the exact words; the first other argument is named, wherever it
      // stands, and nothing is done.
      {{"list.lst", "--help"}, false, Request::kRefused, "list.lst"},
      {{"--check", "-h"}, false, Request::kRefused, "-h"},
      {{"--HELP"}, false, Request::kRefused, "--HELP"},
      {{"--help=1"}, false, Request::kRefused, "--help=1"},
      {{"/h", "-?"}, true, Request::kRefused, "/h"},
      {{"--versio"}, false, Request::kRefused, "--versio"},
      {{""}, false, Request::kRefused, ""},
      {{"/?"}, false, Request::kRefused, "/?"},
      {{"/?"}, true, Request::kHelp, ""},
      {{"--check", "/?"}, true, Request::kHelp, ""},
      // "--mend" takes the next argument, whatever it is, and goes with
      // "--check" only, once.
      {{"--check", "--mend", "new.lst"}, false, Request::kCheck, "", "new.lst"},
      {{"--mend", "--check", "--check"}, false, Request::kCheck, "", "--check"},
      {{"--mend", "new.lst"}, false, Request::kRefused, "--mend"},
      {{"--check", "--mend"}, false, Request::kRefused, "--mend"},
      {{"--check", "--mend", ""}, false, Request::kRefused, "--mend"},
      {{"--check", "--mend", "a", "--mend", "b"}, false, Request::kRefused, "--mend"},
      {{"--help", "--mend", "new.lst"}, false, Request::kHelp, "", "new.lst"},
  };
  for (const auto& testCase : cases) {
    const CommandLine commandLine = ReadCommandLine(testCase.arguments, testCase.slashAsksForHelp);
    const char* const shown = testCase.arguments.empty() ? "(none)" : testCase.arguments.front();
    EXPECT_EQ(commandLine.request, testCase.request) << shown;
    EXPECT_EQ(commandLine.refused, testCase.refused) << shown;
    if (commandLine.request != Request::kRefused) {
      EXPECT_EQ(commandLine.mendedCopy, testCase.mendedCopy) << shown;
    }
  }
}

TEST(Usage, RefusedArgumentIsShownWithoutControlBytes) {
  Language = LangEnglish;
  EXPECT_EQ(RefusedArgumentText("-h"), "yarb2dunq: unknown argument \"-h\"");
  EXPECT_EQ(RefusedArgumentText("\x1B[2J"), "yarb2dunq: unknown argument \"^[[2J\"");
  // Cut after its first 60 bytes: a list's path given by mistake fits a line.
  EXPECT_EQ(RefusedArgumentText(std::string(60, 'a')),
            "yarb2dunq: unknown argument \"" + std::string(60, 'a') + "\"");
  EXPECT_EQ(RefusedArgumentText(std::string(61, 'a')),
            "yarb2dunq: unknown argument \"" + std::string(60, 'a') + "...\"");
  EXPECT_EQ(RefusedArgumentText("--mend"),
            "yarb2dunq: \"--mend\" goes with --check and the name of a new file: --check "
            "--mend NEW.lst");
  EXPECT_EQ(CopyNameTakenText("yarb.lst"),
            "yarb2dunq: \"yarb.lst\" is there already: the mended copy is never written over a "
            "file");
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
