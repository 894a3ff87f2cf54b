#include "text/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/codepage.h"
#include "text/cp1251.h"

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
  for (const auto& testCase : cases) {
    EXPECT_EQ(
        ConvertFromCp1251(Messages[LangRussian - 1][static_cast<std::size_t>(testCase.number - 1)],
                          ConsoleCodePage::kUtf8),
        testCase.text)
        << testCase.number;
  }
}

// The bytes themselves, as the source's UTF-8 text is turned into them at
// compile time: Ё and ё lie outside the run of А to я.
TEST(Messages, RussianTextsAreCodePage1251Bytes) {
  EXPECT_EQ(Messages[LangRussian - 1][MsgFrames - 1], "\xF4\xF0\xE5\xE9\xEC\xFB");
  EXPECT_EQ(Messages[LangRussian - 1][MsgSummaryHeading - 1],
            "\xCE\xE1\xF0\xE0\xE1\xEE\xF2\xE0\xED\xEE:");
  EXPECT_EQ("Ёё №«»—"_cp1251, "\xA8\xB8 \xB9\xAB\xBB\x97");
  EXPECT_EQ("Яя"_cp1251, "\xDF\xFF");
}

TEST(Messages, BannerIsFourConsoleLinesInBothLanguages) {
  for (const auto& messages : Messages) {
    const std::string_view banner = messages[MsgBanner - 1];
    ASSERT_TRUE(banner.starts_with("\r\n"));
    ASSERT_TRUE(banner.ends_with("\r\n"));
    // An empty line, the title, the notice; printing adds the last, empty line.
    EXPECT_EQ(std::count(banner.begin(), banner.end(), '\n'), 3);
    EXPECT_EQ(std::count(banner.begin(), banner.end(), '\r'), 3);
  }
  EXPECT_TRUE(ConvertFromCp1251(Messages[LangRussian - 1][MsgBanner - 1], ConsoleCodePage::kUtf8)
                  .starts_with("\r\nКонвертор файлов конфигурации YARB в формат DUNQ\r\n"));
}

TEST(Messages, OtherMessagesHoldNoLineBreak) {
  for (const auto& messages : Messages) {
    for (std::size_t index = MsgNoListFile - 1; index < kMessageCount; ++index) {
      EXPECT_EQ(messages[index].find_first_of("\r\n"), std::string::npos) << index;
    }
  }
}

}  // namespace
