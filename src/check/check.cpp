#include "check/check.h"

#include <algorithm>
#include <string>

#include "check/list_check.h"
#include "convert/convert.h"
#include "convert/line_reader.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "text/console.h"
#include "text/failure.h"

namespace {

bool AllBlank(std::string_view bytes) {
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) > 0x20 && c != '\x1A') {
      return false;
    }
  }
  return true;
}

// After a 0x1A at the start of a line ended the list: how many bytes follow
// it, read on to the end of the file; 0 when they are only blanks and 0x1A
// bytes, as some editors leave after the last line. A list that is a device
// or a pipe may never end: past kMostCounted bytes, `atLeast` is set and
// the count stops.
constexpr std::uint64_t kMostCounted = 64 * 1024 * 1024;

std::uint64_t BytesNotRead(LineReader& list, bool& atLeast) {
  std::string_view after(list.buffer + list.begin + 1, list.end - list.begin - 1);
  std::uint64_t count = after.size();
  bool text = !AllBlank(after);
  while (!list.endOfFile && count < kMostCounted) {
    std::size_t bytesRead = 0;
    CheckIo(list.read(list.handle, list.buffer, list.capacity, bytesRead));
    list.endOfFile = bytesRead == 0;
    count += bytesRead;
    text = text || !AllBlank(std::string_view(list.buffer, bytesRead));
  }
  atLeast = !list.endOfFile;
  return text ? count : 0;
}

void PrintReportLine(void* /*context*/, std::string_view reportLine) { PrintAnsiLine(reportLine); }

}  // namespace

std::uint64_t CheckList(LineReader& list, std::string_view listName, const ReportSink& sink) {
  ListCheck check;
  std::uint64_t number = 0;
  std::uint64_t reported = 0;
  std::string findings;
  std::string report;
  const auto examine = [&](std::string_view line, RecordKind kind, const LineDrops& drops) {
    ++number;
    CountRecord(kind);
    findings.clear();
    ExamineLine(check, number, line, kind, drops, findings);
    if (!findings.empty()) {
      report.clear();
      AppendReportLine(report, listName, number, findings, line);
      sink.put(sink.context, report);
      ++reported;
    }
  };
  for (;;) {
    // The plain lines that the reader has scanned, then one that they left,
    // as the conversion takes them.
    ScannedLines lines = BeginScannedLines(list);
    std::string_view line;
    LineScan scan;
    while (NextScannedLine(lines, line, scan)) {
      examine(line, KindOfScannedLine(line, scan), LineDrops{});
    }
    EndScannedLines(list, lines);
    bool haveLine = false;
    LineDrops drops;
    CheckIo(NextLine(list, line, haveLine, &drops));
    if (!haveLine) {
      break;
    }
    examine(line, KindOfLine(line), drops);
  }
  if (list.begin < list.end) {
    // A 0x1A at the start of a line ended the list.
    const std::string_view rest(list.buffer + list.begin, list.end - list.begin);
    constexpr std::size_t kMostKept = 128;  // more than a report shows
    std::string_view shown = rest.substr(0, std::min(rest.find('\n'), kMostKept));
    if (shown.ends_with('\r')) {
      shown.remove_suffix(1);
    }
    const std::string kept(shown);
    bool atLeast = false;
    if (const std::uint64_t unread = BytesNotRead(list, atLeast); unread != 0) {
      findings.clear();
      DescribeEndOfList(unread, atLeast, findings);
      report.clear();
      AppendReportLine(report, listName, number + 1, findings, kept);
      sink.put(sink.context, report);
      ++reported;
    }
  }
  return reported;
}

std::uint64_t CheckListFile() {
  ResetCounts();

  LineReader list;
  CheckIo(OpenForLines(list, ListFileName));
  const std::uint64_t reported = CheckList(list, ListFileName, {PrintReportLine, nullptr});

  PrintLine("");
  PrintSummaryCounts();
  PrintAnsiLine(
      CountLine(CheckTextOf(CheckText::kLinesReported), static_cast<std::int64_t>(reported)));
  CheckIo(platform::CloseFile(list.handle));
  return reported;
}
