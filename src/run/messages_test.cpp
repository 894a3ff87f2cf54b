/*
 * Tests the message table: the Russian texts, decoded from code page 1251, match the expected
 * UTF-8, each language's banner keeps its line layout, and no other message holds a line break.
 */
#include "run/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codepage.h"

namespace {

// The table holds the Russian texts as code page 1251 bytes; read as UTF-8
// they must be these.
TEST(Messages, HoldTheRussianTextsInCodePage1251) {
  const struct {
    MessageNumber number;
    std::string_view text;
  } cases[] = {
      {MsgNoListFile, "Файл Yarb.Lst не найден..."},
      {MsgNoSettingsFile, "Файл Yarb.Ini не найден..."},
      {MsgListFileFound, "Файл Yarb.Lst прочитан..."},
      {MsgSettingsFileFound, "Файл Yarb.Ini прочитан..."},
      {MsgOutputCreated, "Файл DUNQ_servers.lst создан..."},
      {MsgSummaryHeading, "Обработано:"},
      {MsgServers, "серверы"},
      {MsgRedirects, "редиректы"},
      {MsgFrames, "фреймы"},
      {MsgFileTypes, "типы файлов"},
  };
  // Message numbers start at one, so the table is indexed at number - 1, as MessageText does.
  for (const auto& testCase : cases) {
    EXPECT_EQ(
        ConvertFromCp1251(Messages[LangRussian - 1][static_cast<std::size_t>(testCase.number - 1)],
                          ConsoleCodePage::kUtf8),
        testCase.text)
        << testCase.number;
  }
}

// Checks the raw table for both languages; printing adds the fourth line.
TEST(Messages, BannerIsFourConsoleLinesInBothLanguages) {
  for (const auto& messages : Messages) {
    const std::string_view banner = messages[MsgBanner - 1];
    ASSERT_TRUE(banner.starts_with("\r\n"));
    ASSERT_TRUE(banner.ends_with("\r\n"));
    // An empty line, the title, the notice; printing adds the last, empty line.
    EXPECT_EQ(std::count(banner.begin(), banner.end(), '\n'), 3);
    // Three carriage returns as well, one for each of the three line feeds.
    EXPECT_EQ(std::count(banner.begin(), banner.end(), '\r'), 3);
  }
  // The Russian title must follow the opening empty line.
  EXPECT_TRUE(ConvertFromCp1251(Messages[LangRussian - 1][MsgBanner - 1], ConsoleCodePage::kUtf8)
                  .starts_with("\r\nКонвертор файлов конфигурации YARB в формат DUNQ\r\n"));
}

TEST(Messages, OtherMessagesHoldNoLineBreak) {
  for (const auto& messages : Messages) {
    // Starts at the index after the banner's, so every later message must fit on one line.
    for (std::size_t index = MsgNoListFile - 1; index < kMessageCount; ++index) {
      EXPECT_EQ(messages[index].find_first_of("\r\n"), std::string::npos) << index;
    }
  }
}

}  // namespace
