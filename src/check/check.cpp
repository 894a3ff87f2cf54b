#include "check/check.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "check/list_check.h"
#include "convert/convert.h"
#include "convert/line_reader.h"
#include "platform/ascii.h"
#include "platform/platform.h"
#include "settings/settings.h"
#include "text/console.h"
#include "text/failure.h"
#include "text/shown_text.h"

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
// the count stops there.
constexpr std::uint64_t kMostCounted = 64 * 1024 * 1024;

std::uint64_t BytesNotRead(LineReader& list, bool& atLeast) {
  std::string_view after(list.buffer + list.begin + 1, list.end - list.begin - 1);
  std::uint64_t count = after.size();
  bool text = !AllBlank(after);
  while (!list.endOfFile && count <= kMostCounted) {
    std::size_t bytesRead = 0;
    CheckIo(list.read(list.handle, list.buffer, list.capacity, bytesRead));
    list.endOfFile = bytesRead == 0;
    count += bytesRead;
    text = text || !AllBlank(std::string_view(list.buffer, bytesRead));
  }
  atLeast = count > kMostCounted;
  return !text ? 0 : std::min(count, kMostCounted);
}

// Reads the list, having first seen that standard output still has its
// reader: a check piped to `head -1` ends when the reader goes, not at the
// next line that it would report, which may be far down a long list.
platform::ErrorCode ReadWhileReaderStays(platform::FileHandle handle, char* buffer,
                                         std::size_t size, std::size_t& bytesRead) {
  EndQuietlyIfReaderHasGone();
  return platform::ReadBytes(handle, buffer, size, bytesRead);
}

// How much of the list's start the test of its encoding looks at.
constexpr std::size_t kListStartBytes = 4096;

// How many names a list of `fileSize` bytes holds, as its first read
// `start` foretells: its records in as many bytes as its whole lines there
// take; 0 when that tells little (a short list, or one not on a disk).
std::uint64_t NamesForetold(std::string_view start, std::uint64_t fileSize) {
  constexpr std::size_t kLeastLines = 64;
  std::size_t lines = 0;
  std::size_t records = 0;
  std::size_t at = 0;
  for (std::size_t end = start.find('\n'); end != std::string_view::npos;
       end = start.find('\n', at)) {
    ++lines;
    records += KindOfLine(start.substr(at, end - at)) != RecordKind::kNone ? 1U : 0U;
    at = end + 1;
  }
  if (lines < kLeastLines || fileSize <= at) {
    return 0;
  }
  return static_cast<std::uint64_t>(static_cast<double>(records) / static_cast<double>(at) *
                                    static_cast<double>(fileSize));
}

// How much is read of the line on which a 0x1A ends the list, to be shown:
// more than a report shows.
constexpr std::size_t kMostKept = 128;

void PrintReport(void* /*context*/, std::string_view reportLine, std::size_t pathSize) {
  PrintReportLine(reportLine, pathSize);
}

// A line's report kept until what follows it is known: its number, its
// size, its findings, and the line as its report shows it around them (the
// reader's buffer, which holds the line, moves on meanwhile).
struct KeptReport {
  std::uint64_t number = 0;
  std::size_t size = 0;
  LineFindings findings;
  std::string shown;

  void Keep(std::uint64_t lineNumber, std::string_view line, const LineFindings& lineFindings) {
    number = lineNumber;
    size = line.size();
    findings = lineFindings;
    shown.clear();
    AppendLineAround(shown, line, findings.column);
  }
};

// A line whose text a 0x1A cut, with nothing after it on the line but
// blanks: when the list has nothing more but blank lines, the 0x1A is the
// end-of-file mark that old editors write, and loses nothing. Until that is
// known, the line's report waits, with the line as a report shows it
// around either fault: the findings' first, or the 0x1A at its end.
struct HeldLine {
  bool held = false;
  KeptReport report;  // its findings all but the 0x1A's
  std::string shownAtEnd;
};

// A reported line whose last value is not closed. A mail client that wraps
// a long record puts the value's rest on the next line: the line's report
// waits for the next line, which may be that rest. Then its mend joins the
// two where that is sure; where not, a mend that closes the value would
// cut it, and a next line that looks like such a rest takes it away.
struct WaitingMend {
  bool waiting = false;
  KeptReport report;
  // The line itself, which a mend may join to the next; empty for a line
  // too long to be a mail's (a waiting line is never empty).
  std::string line;
};

// A mail's line holds at most 998 bytes: a longer one is no part of a
// record that a mail client wrapped.
constexpr std::size_t kMostWrappedLine = 998;

// Whether `line` may be the rest of a record's last value that a mail
// client wrapped: no record of its own nor a comment, and its one ">" at
// the end of its text (a line with more is a record of its own, its tag
// mistyped, or one of a web page).
bool LooksLikeWrappedRest(std::string_view line, RecordKind kind) {
  const std::string_view text = Trim(line);
  return kind == RecordKind::kNone && !IsComment(line) && text.ends_with('>') &&
         text.find('>') == text.size() - 1;
}

// Writes the list's bytes to `handle`, each mended line's text its mend.
platform::ErrorCode CopyListMended(platform::FileHandle handle, std::span<const LineMend> mends) {
  platform::FileHandle list = 0;
  if (const platform::ErrorCode opened = platform::OpenForReading(ListFileName, list);
      opened != platform::kSuccess) {
    return opened;
  }
  MendedCopy copy;
  copy.mends = mends;
  std::vector<char> buffer(kReadBufferBytes);
  std::string out;
  platform::ErrorCode result = platform::kSuccess;
  for (;;) {
    std::size_t bytesRead = 0;
    result = platform::ReadBytes(list, buffer.data(), buffer.size(), bytesRead);
    if (result != platform::kSuccess || bytesRead == 0) {
      break;
    }
    out.clear();
    CopyMended(copy, std::string_view(buffer.data(), bytesRead), out);
    std::size_t written = 0;
    result = platform::WriteBytes(handle, out, written);
    if (result != platform::kSuccess) {
      break;
    }
  }
  const platform::ErrorCode closed = platform::CloseFile(list);
  return result != platform::kSuccess ? result : closed;
}

// The mended copy while it is written beside its name: closed and removed
// unless it was put in place, whatever ends its writing (an error, or
// memory that runs out).
struct PartialCopy {
  std::string name;
  platform::FileHandle handle = 0;
  bool open = false;
  bool placed = false;

  PartialCopy() = default;
  PartialCopy(const PartialCopy&) = delete;
  PartialCopy& operator=(const PartialCopy&) = delete;
  ~PartialCopy() {
    if (open) {
      platform::CloseFile(handle);
    }
    if (!placed) {
      platform::RemoveFile(name);
    }
  }
};

// Writes the mended copy beside its name, then gives it the name, which
// nothing may have taken meanwhile; a failure leaves no part of it.
void WriteMendedCopy(const std::string& name, std::span<const LineMend> mends) {
  PartialCopy partial;
  platform::ErrorCode created = platform::kErrorFileExists;
  constexpr int kMostNamesTried = 100;
  for (int tried = 0; created == platform::kErrorFileExists && tried < kMostNamesTried; ++tried) {
    partial.name = name + ".partial";
    if (tried > 0) {
      partial.name += std::to_string(tried);
    }
    created = platform::CreateNewForWriting(partial.name, partial.handle);
  }
  if (created != platform::kSuccess) {
    partial.placed = true;  // (nothing of it was made)
    FailIo(created);
  }
  partial.open = true;
  platform::ErrorCode result = CopyListMended(partial.handle, mends);
  partial.open = false;
  if (const platform::ErrorCode closed = platform::CloseFile(partial.handle);
      result == platform::kSuccess) {
    result = closed;
  }
  if (result == platform::kSuccess) {
    result = platform::MoveWithoutReplacing(partial.name, name);
  }
  CheckIo(result);
  partial.placed = true;
}

}  // namespace

std::uint64_t CheckList(LineReader& list, std::string_view listName, const ReportSink& sink,
                        ListCheck& check) {
  std::uint64_t number = 0;
  std::uint64_t reported = 0;
  LineFindings findings;
  std::string report;
  HeldLine held;
  WaitingMend waiting;
  // The list's first bytes, which tell its encoding.
  CheckIo(ReadAhead(list, kListStartBytes));
  const std::string listStart(list.buffer + list.begin, list.end - list.begin);
  if (const std::uint64_t names = NamesForetold(listStart, list.fileSize); names != 0) {
    ExpectNames(check.names, names);
  }
  std::string shownListName;
  AppendShown(shownListName, listName, listName.size());
  const auto putReport = [&]() {
    sink.put(sink.context, report, shownListName.size());
    ++reported;
  };
  // A mend goes on the line after its report, shown as the line is.
  const auto putMend = [&](std::uint64_t lineNumber, const LineFindings& lineFindings,
                           std::size_t lineSize) {
    if (lineFindings.mend.empty()) {
      return;
    }
    report.assign(CheckTextOf(CheckText::kMend));
    AppendLineAround(report, lineFindings.mend, lineFindings.column);
    sink.put(sink.context, report, 0);
    ++check.mended;
    if (check.keepMends) {
      check.keptMends.push_back(
          {lineNumber, lineSize, lineFindings.mend, lineFindings.mendJoinsNextLine});
    }
  };
  const auto put = [&](std::uint64_t lineNumber, const LineFindings& lineFindings,
                       std::string_view line) {
    report.clear();
    AppendReportLine(report, shownListName, lineNumber, lineFindings.column, lineFindings.text,
                     line);
    putReport();
    putMend(lineNumber, lineFindings, line.size());
  };
  // Reports a line that waited, as it was kept, with its mend; `shown`,
  // when given, shows the line instead of the kept one.
  const auto putKept = [&](const KeptReport& kept, const std::string* shown = nullptr) {
    report.clear();
    AppendReportHead(report, shownListName, kept.number, kept.findings.column, kept.findings.text);
    report += shown != nullptr ? *shown : kept.shown;
    putReport();
    putMend(kept.number, kept.findings, kept.size);
  };
  // Reports the held line, its 0x1A said first unless it ended the list.
  const auto release = [&](bool markEndedList) {
    if (!held.held) {
      return;
    }
    held.held = false;
    LineFindings& findingsHeld = held.report.findings;
    const std::string* shown = nullptr;
    if (!markEndedList) {
      LineFindings all;
      DescribeEndOfTextInLine(check, held.report.size, all);
      if (!findingsHeld.empty()) {
        all.text += "; ";
        all.text += findingsHeld.text;
        all.kinds |= findingsHeld.kinds;
      }
      findingsHeld = std::move(all);
      shown = &held.shownAtEnd;
    }
    if (!findingsHeld.empty()) {
      putKept(held.report, shown);
    }
  };
  // Reports the line whose mend waited, with its mend or, when `wrapped`
  // (the next line looks like its last value's rest), without.
  const auto releaseWaiting = [&](bool wrapped) {
    if (!waiting.waiting) {
      return;
    }
    waiting.waiting = false;
    if (wrapped) {
      waiting.report.findings.mend.clear();
    }
    putKept(waiting.report);
  };
  const auto examine = [&](std::string_view line, RecordKind kind, const LineDrops& drops) {
    ++number;
    CountRecord(kind);
    // (Only a line after one that waits is looked at so.)
    if (waiting.waiting) {
      std::string joined;
      if (!waiting.line.empty() && drops.carriageReturn == std::string_view::npos &&
          !drops.endOfText) {
        joined = MendOfWrappedRecord(check, waiting.line, waiting.report.findings, line, kind);
      }
      if (!joined.empty()) {
        waiting.report.findings.mend = std::move(joined);
        waiting.report.findings.mendJoinsNextLine = true;
        releaseWaiting(false);
        findings.clear();
        DescribeWrappedRest(check, waiting.report.number, findings);
        put(number, findings, line);
        return;
      }
      releaseWaiting(LooksLikeWrappedRest(line, kind));
    }
    if (held.held) {
      if (Trim(line).empty()) {
        return;
      }
      release(false);
    }
    const std::string_view start = number == 1 ? std::string_view(listStart) : std::string_view();
    findings.clear();
    if (drops.endOfText && drops.cutOnlyBlanks) {
      LineDrops withoutMark = drops;
      withoutMark.endOfText = false;
      ExamineLine(check, number, line, kind, withoutMark, findings, start);
      held.held = true;
      held.report.Keep(number, line, findings);
      held.shownAtEnd.clear();
      AppendLineAround(held.shownAtEnd, line, line.size() + 1);
      return;
    }
    ExamineLine(check, number, line, kind, drops, findings, start);
    // (A line without ">", its fields in cells, has no value to close.)
    if (!findings.empty() && line.find('>') != std::string_view::npos &&
        !Trim(line).ends_with('>')) {
      waiting.waiting = true;
      waiting.report.Keep(number, line, findings);
      waiting.line.assign(line.size() <= kMostWrappedLine ? line : std::string_view());
      return;
    }
    if (!findings.empty()) {
      put(number, findings, line);
    }
  };
  // Tests the oldest queued name, and reports its line if it finds it
  // repeated; false when none is queued.
  const auto testQueuedName = [&]() {
    std::uint64_t queuedNumber = 0;
    std::string_view queuedLine;
    if (!TestQueuedName(check, queuedNumber, queuedLine, findings)) {
      return false;
    }
    if (!findings.empty()) {
      put(queuedNumber, findings, queuedLine);
    }
    return true;
  };
  // Tests every queued name, before a line that is examined whole.
  const auto testQueuedNames = [&]() {
    while (testQueuedName()) {
    }
  };
  // Whether the reader's scanned part holds a byte from 0x7F on, tested
  // once a scan: most lists are ASCII, and then no line of it needs the test.
  std::uint64_t testedScan = 0;
  bool partMayHoldByteFrom7F = true;
  for (;;) {
    if (list.scans != testedScan) {
      testedScan = list.scans;
      partMayHoldByteFrom7F = HasByteFrom7F(
          std::string_view(list.buffer + list.scannedBegin, list.scannedEnd - list.scannedBegin));
    }
    // The plain lines that the reader has scanned, then one that they left,
    // as the conversion takes them.
    ScannedLines lines = BeginScannedLines(list);
    std::string_view line;
    LineScan scan;
    while (NextScannedLine(lines, line, scan)) {
      const RecordKind kind = KindOfScannedLine(line, scan);
      // (A held line waits for the next line that is not blank, and a line
      // whose mend waits for the next line.)
      if (!held.held && !waiting.waiting &&
          QueueScannedLine(check, number + 1, line, kind, scan, partMayHoldByteFrom7F)) {
        ++number;
        CountRecord(kind);
        if (QueueFull(check)) {
          testQueuedName();
        }
        continue;
      }
      testQueuedNames();
      examine(line, kind, LineDrops{});
    }
    // The queued lines are in the reader's buffer, which the next read may
    // move.
    testQueuedNames();
    EndScannedLines(list, lines);
    bool haveLine = false;
    LineDrops drops;
    CheckIo(NextLine(list, line, haveLine, &drops));
    if (!haveLine) {
      break;
    }
    examine(line, KindOfLine(line), drops);
  }
  releaseWaiting(false);
  if (list.begin == list.end) {
    release(true);
    return reported;
  }
  // A 0x1A at the start of a line ended the list: its line is shown up to
  // its line break.
  CheckIo(ReadAhead(list, kMostKept));
  const std::string_view rest(list.buffer + list.begin, list.end - list.begin);
  std::string_view shown = rest.substr(0, std::min(rest.find('\n'), kMostKept));
  if (shown.ends_with('\r')) {
    shown.remove_suffix(1);
  }
  const std::string kept(shown);
  bool atLeast = false;
  const std::uint64_t unread = BytesNotRead(list, atLeast);
  release(unread == 0);
  if (unread != 0) {
    findings.clear();
    DescribeEndOfList(check, unread, atLeast, findings);
    put(number + 1, findings, kept);
  }
  return reported;
}

std::uint64_t CheckListFile(const std::string& mendedCopy) {
  ResetCounts();

  LineReader list;
  list.read = ReadWhileReaderStays;
  CheckIo(OpenForLines(list, ListFileName));
  // A list that fills the first read may have a long report.
  if (list.initialCapacity >= kReadBufferBytes) {
    WriteStandardOutputBehind();
  }
  ListCheck check;
  check.keepMends = !mendedCopy.empty();
  const std::uint64_t reported = CheckList(list, ListFileName, {PrintReport, nullptr}, check);

  PrintLine("");
  PrintSummaryCounts();
  PrintAnsiLine(
      CountLine(CheckTextOf(CheckText::kComments), static_cast<std::int64_t>(check.comments)));
  PrintAnsiLine(
      CountLine(CheckTextOf(CheckText::kLinesReported), static_cast<std::int64_t>(reported)));
  if (check.mended != 0) {
    PrintAnsiLine(CountLine(CheckTextOf(CheckText::kLinesWithAMend),
                            static_cast<std::int64_t>(check.mended)));
  }
  for (std::size_t kind = 0; kind < kFindingKinds; ++kind) {
    if (check.found[kind] != 0) {
      PrintAnsiLine(CountLine(FindingLabel(static_cast<Finding>(kind)),
                              static_cast<std::int64_t>(check.found[kind])));
    }
  }
  CheckIo(platform::CloseFile(list.handle));
  if (!mendedCopy.empty()) {
    WriteMendedCopy(mendedCopy, check.keptMends);
    std::string line(CheckTextOf(CheckText::kMendedCopyAt));
    const std::size_t labelSize = line.size();
    const std::string fullPath = platform::FullPath(mendedCopy);
    AppendShown(line, fullPath, fullPath.size());
    PrintLine("");
    PrintAnsiLineWithPath(line, labelSize, line.size() - labelSize);
    PrintAnsiLine(CountLine(CheckTextOf(CheckText::kLinesMended),
                            static_cast<std::int64_t>(check.keptMends.size())));
    PrintAnsiLine(CheckTextOf(CheckText::kListUnchanged));
  }
  return reported;
}
