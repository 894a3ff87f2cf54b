#include "text/console.h"

#include <optional>

#include "platform/ascii.h"
#include "platform/platform.h"
#include "text/failure.h"
#include "text/text_output.h"

namespace {

std::optional<TextOutput> StandardOutputText;
bool StandardOutputIsPipe = false;
bool QuietWhenReaderGoes = false;

TextOutput& StandardOutputOpened() {
  if (!StandardOutputText) {
    StandardOutputText.emplace();
    StandardOutputText->handle = platform::StandardOutput();
    StandardOutputText->type = platform::TypeOfHandle(StandardOutputText->handle);
    StandardOutputIsPipe = platform::IsPipe(StandardOutputText->handle);
  }
  return *StandardOutputText;
}

// The I/O check of a write to standard output. (Only a pipe has a reader
// that may go: any other output that fails with the same code is a
// failure to report.)
void CheckStandardOutput(platform::ErrorCode result) {
  if (result != platform::kSuccess && QuietWhenReaderGoes && StandardOutputIsPipe &&
      platform::ReaderHasGone(result)) [[unlikely]] {
    throw Failure{FailureKind::kReaderGone, {}, 0};
  }
  CheckIo(result);
}

}  // namespace

void PrintLine(std::string_view text) {
  CheckStandardOutput(WriteLine(StandardOutputOpened(), text));
}

void PrintMessage(MessageNumber number) { PrintLine(MessageText(number)); }

void PrintAnsiLine(std::string_view text) {
  // Most lines are ASCII, and need no copy.
  if (IsAscii(text)) {
    PrintLine(text);
  } else {
    PrintLine(platform::AnsiToConsole(text));
  }
}

void PrintAnsiLineWithPath(std::string_view text, std::size_t pathBegin, std::size_t pathSize) {
  if (IsAscii(text)) {
    PrintLine(text);
    return;
  }
  std::string shown = platform::AnsiToConsole(text.substr(0, pathBegin));
  shown += platform::PathToConsole(text.substr(pathBegin, pathSize));
  shown += platform::AnsiToConsole(text.substr(pathBegin + pathSize));
  PrintLine(shown);
}

void PrintReportLine(std::string_view text, std::size_t pathSize) {
  PrintAnsiLineWithPath(text, 0, pathSize);
  if (StandardOutputIsPipe) {
    CheckStandardOutput(WriteOut(*StandardOutputText));
  }
}

void WriteStandardOutputBehind() {
  TextOutput& output = StandardOutputOpened();
  if (output.type == platform::HandleType::kOther && !StandardOutputIsPipe) {
    WriteBehind(output);
  }
}

void EndQuietlyWhenReaderGoes() { QuietWhenReaderGoes = true; }

void EndQuietlyIfReaderHasGone() {
  if (QuietWhenReaderGoes && StandardOutputText && StandardOutputIsPipe &&
      platform::PipeHasNoReader(StandardOutputText->handle)) {
    throw Failure{FailureKind::kReaderGone, {}, 0};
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
    CheckStandardOutput(FinishWriting(*StandardOutputText));
  }
}

void FinishStandardOutputAfterFailure() {
  if (StandardOutputText) {
    WriteOut(*StandardOutputText);
  }
}
