/*
 * Turns the command line into a CommandLine and builds the texts that answer it: the usage, the
 * version and the refusals. Each text is put together in the system's ANSI code page from the
 * kUsage entry that the global Language picks, with the parts that depend on the platform spliced
 * in, and is only then converted for the console. ReadCommandLine only classifies the arguments
 * and touches no file, so a refusal comes before anything is read or written.
 */
#include "app/usage.h"

#include <array>

#include "platform/platform.h"
#include "text/cp1251.h"
#include "text/messages.h"
#include "text/shown_text.h"

namespace {

// A language's usage, around the parts that depend on the system: where the
// Windows directory comes from, and whether "/?" asks for help.
struct UsageParts {
  // The usage text up to the point where platform::kWindowsDirectoryOrigin is inserted;
  // afterWindowsDirectoryOrigin carries on from there, starting with a line break.
  std::string_view beforeWindowsDirectoryOrigin;
  std::string_view afterWindowsDirectoryOrigin;
  std::string_view checkOption;
  std::string_view mendOptionName;
  std::string_view mendOption;
  // The second line of a wrapped description starts with 14 spaces so that it lines up with
  // kDescriptionColumn.
  std::string_view helpOption;
  std::string_view versionOption;
  std::string_view refusedArgument;
  std::string_view refusedMend;
  std::string_view copyNameTaken;  // the name goes before it
};

// Indexed by Language - 1.
constexpr std::array<UsageParts, 2> kUsage = {{
    {
        "Usage: yarb2dunq [--check [--mend FILE] | --help | --version]\r\n"
        "\r\n"
        "Converts the list file of the YARB web server into the list of the DUNQ\r\n"
        "web server. Run it with no arguments in the folder where the new list\r\n"
        "should go.\r\n"
        "\r\n"
        "It reads YARB.INI in the Windows folder",
        "\r\n"
        "and the list file that its key \"List File\" of section [Server] names,\r\n"
        "and writes every record of that list to DUNQ_servers.lst in the current\r\n"
        "folder, emptying a file of that name. With --check it writes nothing and\r\n"
        "names each line of the list that the conversion would skip, cut, empty or\r\n"
        "write oddly, with the column where the fault begins; blank lines, comments\r\n"
        "(lines that begin with \";\", \"#\" or \"//\") and a Ctrl-Z at the end of the\r\n"
        "file are no loss, and it ends with the counts, the comments, and the lines\r\n"
        "by reason.\r\n"
        "\r\n"
        "Exit code: 0 the run completed, or the check found nothing to report;\r\n"
        "1 a file operation failed (reported on standard error), or the reader\r\n"
        "of the check's pipe stopped reading; 2 an argument that the program does\r\n"
        "not take; 3 the check found lines to report, or did not find YARB.INI or\r\n"
        "the list.\r\n",
        "check the list, write nothing",
        "--mend FILE",
        "with --check, also write a copy of the list with\r\n"
        "              every sure mend made to FILE, a new file",
        "show this text and exit",
        "show the version and exit",
        "unknown argument",
        "goes with --check and the name of a new file:",
        "is there already: the mended copy is never written over a file",
    },
    {
        "Использование: yarb2dunq [--check [--mend ФАЙЛ] | --help | --version]\r\n"
        "\r\n"
        "Переносит список веб-сервера YARB в список веб-сервера DUNQ. Запускается\r\n"
        "без аргументов в папке, где должен лежать новый список.\r\n"
        "\r\n"
        "Читает YARB.INI в папке Windows"_cp1251,
        "\r\n"
        "и файл списка, названный в нём ключом \"List File\" раздела [Server],\r\n"
        "и пишет каждую запись списка в DUNQ_servers.lst в текущей папке,\r\n"
        "очищая прежний файл с этим именем. С --check ничего не пишет, а называет\r\n"
        "каждую строку списка, которую перенос пропустит, обрежет, опустошит или\r\n"
        "запишет не так, с колонкой, где начинается ошибка; пустые строки,\r\n"
        "комментарии (строки, которые начинаются с \";\", \"#\" или \"//\") и Ctrl-Z\r\n"
        "в конце файла потерей не считаются; в конце идут счётчики, комментарии и\r\n"
        "строки по причинам.\r\n"
        "\r\n"
        "Код выхода: 0 работа доведена до конца, или проверка ничего не нашла;\r\n"
        "1 ошибка файловой операции (о ней сказано в потоке ошибок), или читатель\r\n"
        "канала проверки перестал читать; 2 аргумент, которого программа не\r\n"
        "принимает; 3 проверка нашла строки для отчёта или не нашла YARB.INI либо\r\n"
        "список.\r\n"_cp1251,
        "проверить список, ничего не записывая"_cp1251,
        "--mend ФАЙЛ"_cp1251,
        "с --check ещё и записать в новый ФАЙЛ копию\r\n"
        "              списка со всеми верными исправлениями"_cp1251,
        "показать этот текст и выйти"_cp1251,
        "показать версию и выйти"_cp1251,
        "неизвестный аргумент"_cp1251,
        "идёт с --check и именем нового файла:"_cp1251,
        "уже есть: исправленная копия никогда не пишется поверх файла"_cp1251,
    },
}};

// Language must already be set to one of the two languages, since any other value indexes past
// kUsage.
const UsageParts& Parts() { return kUsage[static_cast<std::size_t>(Language - 1)]; }

// An option and its description, the descriptions aligned in one column.
void AppendOption(std::string& text, std::string_view option, std::string_view description) {
  constexpr std::size_t kDescriptionColumn = 14;
  text += "\r\n  ";
  text += option;
  // Pads the option out to the column. For example, "--check" has 7 bytes, so 14 - 2 - 7 = 5
  // spaces follow it, and "--help, /?" gets 2.
  text.append(kDescriptionColumn - 2 - option.size(), ' ');
  text += description;
}

std::string ForConsole(const std::string& text) {
  // The Russian parts are cp1251 text and need converting to the console's code page, while the
  // English parts are ASCII and are returned as they are.
  return Language == LangRussian ? platform::AnsiToConsole(text) : text;
}

}  // namespace

// The views that are returned point into the argument strings, which must outlive the CommandLine.
// The program's own name is left out by the caller.
CommandLine ReadCommandLine(std::span<const char* const> arguments, bool slashAsksForHelp) {
  CommandLine commandLine;
  bool check = false;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const std::string_view argument = arguments[at];
    if (argument == "--help" || (slashAsksForHelp && argument == "/?")) {
      // The request only changes while it is still kConvert, so the first "--help", "/?" or
      // "--version" decides, and "--check" is applied only after the loop.
      if (commandLine.request == Request::kConvert) {
        commandLine.request = Request::kHelp;
      }
    } else if (argument == "--version") {
      if (commandLine.request == Request::kConvert) {
        commandLine.request = Request::kVersion;
      }
    } else if (argument == "--check") {
      check = true;
    } else if (argument == "--mend" && at + 1 < arguments.size() &&
               commandLine.mendedCopy.empty() && !std::string_view(arguments[at + 1]).empty()) {
      commandLine.mendedCopy = arguments[++at];
    } else {
      // Returns at once, so any later arguments are never looked at.
      return {Request::kRefused, argument, {}};
    }
  }
  // "--mend" is refused here only when the run would convert. Alongside "--help" or "--version" it
  // is kept, and that answer wins.
  if (!commandLine.mendedCopy.empty() && !check && commandLine.request == Request::kConvert) {
    return {Request::kRefused, "--mend", {}};
  }
  if (check && commandLine.request == Request::kConvert) {
    commandLine.request = Request::kCheck;
  }
  return commandLine;
}

std::string UsageText() {
  const UsageParts& parts = Parts();
  std::string text(parts.beforeWindowsDirectoryOrigin);
  text += platform::kWindowsDirectoryOrigin;
  text += parts.afterWindowsDirectoryOrigin;
  AppendOption(text, "--check", parts.checkOption);
  AppendOption(text, parts.mendOptionName, parts.mendOption);
  // Each AppendOption call starts with CR LF, so the text ends with the last description and has
  // no line break after it.
  AppendOption(text, platform::kSlashAsksForHelp ? "--help, /?" : "--help", parts.helpOption);
  AppendOption(text, "--version", parts.versionOption);
  return ForConsole(text);
}

// The argument is text of the system's ANSI code page, like the list's.
constexpr std::size_t kMostOfArgumentShown = 60;

std::string RefusedArgumentText(std::string_view argument) {
  std::string text = "yarb2dunq: ";
  // This is the value that ReadCommandLine gives for every misuse of "--mend", so it gets a hint
  // showing the right form instead of "unknown argument".
  if (argument == "--mend") {
    text += "\"--mend\" ";
    text += Parts().refusedMend;
    text += " --check --mend NEW.lst";
  } else {
    text += Parts().refusedArgument;
    text += ' ';
    // AppendQuoted shows at most 60 bytes of the argument, with control bytes made visible; a
    // 61-byte argument is shown as its first 60 followed by "...".
    AppendQuoted(text, argument, kMostOfArgumentShown);
  }
  // The whole line is converted, because the argument may hold ANSI bytes above ASCII.
  return platform::AnsiToConsole(text);
}

std::string CopyNameTakenText(std::string_view name) {
  std::string text = "yarb2dunq: ";
  // The name comes first, quoted and cut like a refused argument, and the language's sentence
  // follows it.
  AppendQuoted(text, name, kMostOfArgumentShown);
  text += ' ';
  text += Parts().copyNameTaken;
  return platform::AnsiToConsole(text);
}

std::string_view VersionText() { return "yarb2dunq " YARB2DUNQ_VERSION; }
