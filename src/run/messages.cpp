#include "run/messages.h"

#include <string>

#include "platform/platform.h"
#include "run/identity.h"

std::int32_t Language = LangEnglish;

// The Russian texts are code page 1251 bytes; each is shown in a comment.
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
        // "Конвертор файлов конфигурации YARB в формат DUNQ" and "(c) 2026 Разработчики yarb2dunq"
        "\r\n"
        "\xCA\xEE\xED\xE2\xE5\xF0\xF2\xEE\xF0 \xF4\xE0\xE9\xEB\xEE\xE2 "
        "\xEA\xEE\xED\xF4\xE8\xE3\xF3\xF0\xE0\xF6\xE8\xE8 YARB \xE2 \xF4\xEE\xF0\xEC\xE0\xF2 DUNQ"
        "\r\n"
        "(c) 2026 \xD0\xE0\xE7\xF0\xE0\xE1\xEE\xF2\xF7\xE8\xEA\xE8 yarb2dunq"
        "\r\n",
        // "Файл Yarb.Lst не найден..."
        "\xD4\xE0\xE9\xEB Yarb.Lst \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED...",
        // "Файл Yarb.Ini не найден..."
        "\xD4\xE0\xE9\xEB Yarb.Ini \xED\xE5 \xED\xE0\xE9\xE4\xE5\xED...",
        // "Файл Yarb.Lst прочитан..."
        "\xD4\xE0\xE9\xEB Yarb.Lst \xEF\xF0\xEE\xF7\xE8\xF2\xE0\xED...",
        // "Файл Yarb.Ini прочитан..."
        "\xD4\xE0\xE9\xEB Yarb.Ini \xEF\xF0\xEE\xF7\xE8\xF2\xE0\xED...",
        // "Файл DUNQ_servers.lst создан..."
        "\xD4\xE0\xE9\xEB DUNQ_servers.lst \xF1\xEE\xE7\xE4\xE0\xED...",
        "\xCE\xE1\xF0\xE0\xE1\xEE\xF2\xE0\xED\xEE:",  // "Обработано:"
        "\xF1\xE5\xF0\xE2\xE5\xF0\xFB",               // "серверы"
        "\xF0\xE5\xE4\xE8\xF0\xE5\xEA\xF2\xFB",       // "редиректы"
        "\xF4\xF0\xE5\xE9\xEC\xFB",                   // "фреймы"
        "\xF2\xE8\xEF\xFB \xF4\xE0\xE9\xEB\xEE\xE2",  // "типы файлов"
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
