#include "text/console.h"

#include <optional>

#include "platform/ascii.h"
#include "platform/platform.h"
#include "text/failure.h"
#include "text/text_output.h"

namespace {

std::optional<TextOutput> StandardOutputText;

TextOutput& StandardOutputOpened() {
  if (!StandardOutputText) {
    StandardOutputText.emplace();
    StandardOutputText->handle = platform::StandardOutput();
    StandardOutputText->type = platform::TypeOfHandle(StandardOutputText->handle);
  }
  return *StandardOutputText;
}

}  // namespace

void PrintLine(std::string_view text) { CheckIo(WriteLine(StandardOutputOpened(), text)); }

void PrintMessage(MessageNumber number) { PrintLine(MessageText(number)); }

void PrintAnsiLine(std::string_view text) {
  // Most lines are ASCII, and need no copy.
  if (IsAscii(text)) {
    PrintLine(text);
  } else {
    PrintLine(platform::AnsiToConsole(text));
  }
}

void PrintErrorLine(std::string_view text) {
  FinishStandardOutputAfterFailure();
  std::size_t written = 0;
  platform::WriteBytes(platform::StandardError(), text, written);
  platform::WriteBytes(platform::StandardError(), "\r\n", written);
}

void FinishStandardOutput() {
  if (StandardOutputText) {
    CheckIo(WriteOut(*StandardOutputText));
  }
}

void FinishStandardOutputAfterFailure() {
  if (StandardOutputText) {
    WriteOut(*StandardOutputText);
  }
}
