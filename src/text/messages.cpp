#include "text/messages.h"

#include <string>

#include "platform/platform.h"
#include "text/cp1251.h"
#include "text/identity.h"

std::int32_t Language = LangEnglish;

std::array<std::array<std::string_view, kMessageCount>, 2> Messages = {{
    {{
        "\r\n" YARB2DUNQ_TITLE "\r\n" YARB2DUNQ_NOTICE "\r\n",
        "No Yarb.Lst Found...",
        "No Yarb.Ini Found...",
        "Yarb.Lst Found...",
        "Yarb.Ini Found...",
        "DUNQ_servers.lst created...",
        "Founded:",
        "Servers",
        "Redirects",
        "Frames",
        "file types",
    }},
    {{
        "\r\nКонвертор файлов конфигурации YARB в формат DUNQ\r\n"
        "(c) 2026 Разработчики yarb2dunq\r\n"_cp1251,
        "Файл Yarb.Lst не найден..."_cp1251,
        "Файл Yarb.Ini не найден..."_cp1251,
        "Файл Yarb.Lst прочитан..."_cp1251,
        "Файл Yarb.Ini прочитан..."_cp1251,
        "Файл DUNQ_servers.lst создан..."_cp1251,
        "Обработано:"_cp1251,
        "серверы"_cp1251,
        "редиректы"_cp1251,
        "фреймы"_cp1251,
        "типы файлов"_cp1251,
    }},
}};

namespace {

// The Russian messages as the console shows them, once converted.
std::array<std::string, kMessageCount> RussianConsoleTexts;

}  // namespace

void ConvertMessagesToOem() {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    RussianConsoleTexts[i] = platform::AnsiToConsole(Messages[LangRussian - 1][i]);
    Messages[LangRussian - 1][i] = RussianConsoleTexts[i];
  }
}

void ChooseLanguage() {
  constexpr std::uint16_t kRussianRussia = 0x0419;
  if (platform::SystemDefaultLanguageId() == kRussianRussia) {
    Language = LangRussian;
    ConvertMessagesToOem();
  } else {
    Language = LangEnglish;
  }
}

std::string_view MessageText(MessageNumber number) {
  return Messages[static_cast<std::size_t>(Language - 1)][static_cast<std::size_t>(number - 1)];
}
