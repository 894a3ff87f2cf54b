#include "run/run.h"

#include "convert/convert.h"
#include "platform/platform.h"
#include "run/console.h"
#include "run/failure.h"
#include "run/messages.h"
#include "settings/settings.h"

void RunSequence() {
  ChooseLanguage();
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
  // report is ASCII, so it needs no conversion.
  std::string report = FormatErrorReport(failure, platform::ModuleName());
  report += "\r\n";
  std::size_t written = 0;
  platform::WriteBytes(platform::StandardError(), report, written);
}
