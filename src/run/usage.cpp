#include "run/usage.h"

#include <array>

#include "platform/platform.h"
#include "run/messages.h"

namespace {

// A language's usage, around the parts that depend on the system: where the
// Windows directory comes from, and whether "/?" asks for help.
struct UsageParts {
  std::string_view beforeWindowsDirectoryOrigin;
  std::string_view afterWindowsDirectoryOrigin;
  std::string_view helpOption;
  std::string_view versionOption;
};

// Indexed by Language - 1. The Russian texts are code page 1251 bytes, each
// line shown in the comment before it.
constexpr std::array<UsageParts, 2> kUsage = {{
    {
        "Usage: yarb2dunq [--help | --version]\r\n"
        "\r\n"
        "Converts the list file of the YARB web server into the list of the DUNQ\r\n"
        "web server. Run it with no arguments in the folder where the new list\r\n"
        "should go.\r\n"
        "\r\n"
        "It reads YARB.INI in the Windows folder",
        "\r\n"
        "and the list file that its key \"List File\" of section [Server] names,\r\n"
        "and writes every record of that list to DUNQ_servers.lst in the current\r\n"
        "folder, emptying a file of that name.\r\n"
        "\r\n"
        "Exit code: 0 when the run completes, also when a file is not found; 1\r\n"
        "after a failed file operation, reported on standard error.\r\n",
        "show this text and exit",
        "show the version and exit",
    },
    {
        // Использование: yarb2dunq [--help | --version]
        "\xC8\xF1\xEF\xEE\xEB\xFC\xE7\xEE\xE2\xE0\xED\xE8\xE5: yarb2dunq [--help | --version]\r\n"
        "\r\n"
        // Переносит список веб-сервера YARB в список веб-сервера DUNQ. Запускается
        "\xCF\xE5\xF0\xE5\xED\xEE\xF1\xE8\xF2 \xF1\xEF\xE8\xF1\xEE\xEA "
        "\xE2\xE5\xE1-\xF1\xE5\xF0\xE2\xE5\xF0\xE0 YARB \xE2 \xF1\xEF\xE8\xF1\xEE\xEA "
        "\xE2\xE5\xE1-\xF1\xE5\xF0\xE2\xE5\xF0\xE0 DUNQ. "
        "\xC7\xE0\xEF\xF3\xF1\xEA\xE0\xE5\xF2\xF1\xFF\r\n"
        // без аргументов в папке, где должен лежать новый список.
        "\xE1\xE5\xE7 \xE0\xF0\xE3\xF3\xEC\xE5\xED\xF2\xEE\xE2 \xE2 \xEF\xE0\xEF\xEA\xE5, "
        "\xE3\xE4\xE5 \xE4\xEE\xEB\xE6\xE5\xED \xEB\xE5\xE6\xE0\xF2\xFC "
        "\xED\xEE\xE2\xFB\xE9 \xF1\xEF\xE8\xF1\xEE\xEA.\r\n"
        "\r\n"
        // Читает YARB.INI в папке Windows
        "\xD7\xE8\xF2\xE0\xE5\xF2 YARB.INI \xE2 \xEF\xE0\xEF\xEA\xE5 Windows",
        "\r\n"
        // и файл списка, названный в нём ключом "List File" раздела [Server],
        "\xE8 \xF4\xE0\xE9\xEB \xF1\xEF\xE8\xF1\xEA\xE0, \xED\xE0\xE7\xE2\xE0\xED\xED\xFB\xE9 "
        "\xE2 \xED\xB8\xEC \xEA\xEB\xFE\xF7\xEE\xEC \"List File\" "
        "\xF0\xE0\xE7\xE4\xE5\xEB\xE0 [Server],\r\n"
        // и пишет каждую запись списка в DUNQ_servers.lst в текущей папке,
        "\xE8 \xEF\xE8\xF8\xE5\xF2 \xEA\xE0\xE6\xE4\xF3\xFE \xE7\xE0\xEF\xE8\xF1\xFC "
        "\xF1\xEF\xE8\xF1\xEA\xE0 \xE2 DUNQ_servers.lst \xE2 "
        "\xF2\xE5\xEA\xF3\xF9\xE5\xE9 \xEF\xE0\xEF\xEA\xE5,\r\n"
        // очищая прежний файл с этим именем.
        "\xEE\xF7\xE8\xF9\xE0\xFF \xEF\xF0\xE5\xE6\xED\xE8\xE9 \xF4\xE0\xE9\xEB \xF1 "
        "\xFD\xF2\xE8\xEC \xE8\xEC\xE5\xED\xE5\xEC.\r\n"
        "\r\n"
        // Код выхода: 0, когда работа доведена до конца (и когда файл не найден);
        "\xCA\xEE\xE4 \xE2\xFB\xF5\xEE\xE4\xE0: 0, \xEA\xEE\xE3\xE4\xE0 "
        "\xF0\xE0\xE1\xEE\xF2\xE0 \xE4\xEE\xE2\xE5\xE4\xE5\xED\xE0 \xE4\xEE "
        "\xEA\xEE\xED\xF6\xE0 (\xE8 \xEA\xEE\xE3\xE4\xE0 \xF4\xE0\xE9\xEB \xED\xE5 "
        "\xED\xE0\xE9\xE4\xE5\xED);\r\n"
        // 1 после ошибки файловой операции, о которой сказано в потоке ошибок.
        "1 \xEF\xEE\xF1\xEB\xE5 \xEE\xF8\xE8\xE1\xEA\xE8 \xF4\xE0\xE9\xEB\xEE\xE2\xEE\xE9 "
        "\xEE\xEF\xE5\xF0\xE0\xF6\xE8\xE8, \xEE \xEA\xEE\xF2\xEE\xF0\xEE\xE9 "
        "\xF1\xEA\xE0\xE7\xE0\xED\xEE \xE2 \xEF\xEE\xF2\xEE\xEA\xE5 "
        "\xEE\xF8\xE8\xE1\xEE\xEA.\r\n",
        // показать этот текст и выйти
        "\xEF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xFD\xF2\xEE\xF2 \xF2\xE5\xEA\xF1\xF2 \xE8 "
        "\xE2\xFB\xE9\xF2\xE8",
        // показать версию и выйти
        "\xEF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xE2\xE5\xF0\xF1\xE8\xFE \xE8 \xE2\xFB\xE9\xF2\xE8",
    },
}};

// An option and its description, the descriptions aligned in one column.
void AppendOption(std::string& text, std::string_view option, std::string_view description) {
  constexpr std::size_t kDescriptionColumn = 14;
  text += "\r\n  ";
  text += option;
  text.append(kDescriptionColumn - 2 - option.size(), ' ');
  text += description;
}

}  // namespace

Request RequestFromArguments(std::span<const char* const> arguments, bool slashAsksForHelp) {
  for (const std::string_view argument : arguments) {
    if (argument == "--help" || (slashAsksForHelp && argument == "/?")) {
      return Request::kHelp;
    }
    if (argument == "--version") {
      return Request::kVersion;
    }
  }
  return Request::kConvert;
}

std::string UsageText() {
  const UsageParts& parts = kUsage[static_cast<std::size_t>(Language - 1)];
  std::string text(parts.beforeWindowsDirectoryOrigin);
  text += platform::kWindowsDirectoryOrigin;
  text += parts.afterWindowsDirectoryOrigin;
  AppendOption(text, platform::kSlashAsksForHelp ? "--help, /?" : "--help", parts.helpOption);
  AppendOption(text, "--version", parts.versionOption);
  return Language == LangRussian ? platform::AnsiToConsole(text) : text;
}

std::string_view VersionText() { return "yarb2dunq " YARB2DUNQ_VERSION; }
