#include "run/run.h"

#include <array>

#include "convert/convert.h"
#include "platform/platform.h"
#include "run/console.h"
#include "run/failure.h"
#include "run/messages.h"
#include "settings/settings.h"

void RunSequence(Request request) {
  ChooseLanguage();
  if (request == Request::kHelp) {
    PrintLine(UsageText());
    return;
  }
  if (request == Request::kVersion) {
    PrintLine(VersionText());
    return;
  }
  PrintMessage(MsgBanner);
  if (!LocateSettingsFile()) {
    PrintMessage(MsgNoSettingsFile);
    return;
  }
  PrintMessage(MsgSettingsFileFound);
  if (!ReadListFileSetting()) {
    PrintMessage(MsgNoListFile);
    return;
  }
  PrintMessage(MsgListFileFound);
  ConvertListFile();
}

void ReportFailure(const Failure& failure) {
  FinishStandardOutputAfterFailure();
  // The module name comes in the console's code page and the rest of the
  // report is ASCII, so it needs no conversion. Nothing here allocates: the
  // failure may be that memory has run out.
  static std::array<char, 1024> buffer;
  const std::string_view report = FormatErrorReport(failure, platform::ModuleName(), buffer);
  std::size_t written = 0;
  platform::WriteBytes(platform::StandardError(), report, written);
  platform::WriteBytes(platform::StandardError(), "\r\n", written);
}
