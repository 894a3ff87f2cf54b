#include "app/run.h"

#include <array>

#include "check/check.h"
#include "check/list_check.h"
#include "convert/convert.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "text/console.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/shown_text.h"

namespace {

// Where the check looked for a file: the label and the path in full, its
// control bytes shown as the list's are (a name may hold them on Linux).
void PrintLookedAt(CheckText label, const std::string& path) {
  std::string line(CheckTextOf(label));
  const std::size_t labelSize = line.size();
  const std::string fullPath = platform::FullPath(path);
  AppendShown(line, fullPath, fullPath.size());
  PrintAnsiLineWithPath(line, labelSize, line.size() - labelSize);
}

// Finds the settings file and the list file, printing what it found (and,
// when checking, where it looked). False when either is missing.
bool FindFiles(bool checking) {
  const bool settingsFound = LocateSettingsFile();
  PrintMessage(settingsFound ? MsgSettingsFileFound : MsgNoSettingsFile);
  if (checking) {
    PrintLookedAt(CheckText::kSettingsFileAt,
                  settingsFound ? SettingsFilePath : SettingsFileLocation());
  }
  if (!settingsFound) {
    return false;
  }
  platform::ErrorCode readResult = platform::kSuccess;
  const bool listFound = ReadListFileSetting(&readResult);
  if (checking && readResult != platform::kSuccess && readResult != platform::kErrorMoreData) {
    // The check does not take a settings file it could not read for one
    // that names no list: it says so, and the report names the error.
    PrintAnsiLine(CheckTextOf(CheckText::kSettingsFileUnreadable));
    FailIo(readResult);
  }
  PrintMessage(listFound ? MsgListFileFound : MsgNoListFile);
  if (checking) {
    if (readResult == platform::kErrorMoreData) {
      PrintAnsiLine(CheckTextOf(CheckText::kListFileValueTooLong));
    } else if (ListFileName.empty()) {
      PrintAnsiLine(CheckTextOf(CheckText::kListFileNotNamed));
    } else {
      PrintLookedAt(CheckText::kListFileAt, ListFileName);
    }
  }
  return listFound;
}

}  // namespace

int RunSequence(const CommandLine& commandLine) {
  ChooseLanguage();
  switch (commandLine.request) {
    case Request::kRefused:
      PrintErrorLine(RefusedArgumentText(commandLine.refused));
      PrintErrorLine(UsageText());
      return kExitRefused;
    case Request::kHelp:
      PrintLine(UsageText());
      return kExitCompleted;
    case Request::kVersion:
      PrintLine(VersionText());
      return kExitCompleted;
    case Request::kCheck:
    case Request::kConvert:
      break;
  }
  const bool checking = commandLine.request == Request::kCheck;
  const std::string mendedCopy(commandLine.mendedCopy);
  // Nothing is ever written over a file: a name that something has is
  // refused before any file is read.
  if (!mendedCopy.empty() && platform::NameTaken(mendedCopy)) {
    PrintErrorLine(CopyNameTakenText(mendedCopy));
    return kExitRefused;
  }
  if (checking) {
    EndQuietlyWhenReaderGoes();
  }
  PrintMessage(MsgBanner);
  if (!FindFiles(checking)) {
    return checking ? kExitCheckReported : kExitCompleted;
  }
  if (checking) {
    return CheckListFile(mendedCopy) == 0 ? kExitCompleted : kExitCheckReported;
  }
  ConvertListFile();
  return kExitCompleted;
}

void ReportFailure(const Failure& failure) {
  // The module name comes in the console's code page and the rest of the
  // report is ASCII, so it needs no conversion. Nothing here allocates: the
  // failure may be that memory has run out.
  static std::array<char, 1024> buffer;
  PrintErrorLine(FormatErrorReport(failure, platform::ModuleName(), buffer));
}
