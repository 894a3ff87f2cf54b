// Fuzzes the check of a list beside the conversion, on the same bytes: the
// first byte of an input chooses the reader's first buffer and the size of
// the pieces that a read gives, the rest is the list. Beyond surviving, the
// check must count the records that the conversion counts, report at most
// one line a line of the list, in order, each as "list:<number>:<column>: ..."
// (the column from 1) with no control byte in it, and report every line whose record the conversion
// writes with a value empty or not as it stands (found here by rules of
// its own), unless it said that the list is UTF-16; and the report must be
// the same when every line is examined whole, without the quick way for
// clean records. Each mend offered, on the line after its report, must be
// a comment or a record whose conversion writes every value as it stands
// (by the same rules of its own).
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "check/check.h"
#include "check/list_check.h"
#include "convert/convert.h"
#include "convert/line_reader.h"
#include "read_in_pieces.h"
#include "text/text_output.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

struct Reports {
  std::uint64_t count = 0;
  std::uint64_t lastNumber = 0;
  std::vector<std::uint64_t> numbers;
  std::vector<std::string> lines;
  std::vector<std::string> mends;  // those shown whole
};

// What goes before a mend, and how much of a line a report shows whole.
constexpr std::string_view kMendLabel = "  mend: ";
constexpr std::size_t kMostShown = 100;

void TakeReport(void* context, std::string_view reportLine, std::size_t /*pathSize*/) {
  auto& reports = *static_cast<Reports*>(context);
  if (reportLine.starts_with(kMendLabel)) {
    Check(!reports.lines.empty() && !reports.lines.back().starts_with(kMendLabel));
    reports.lines.emplace_back(reportLine);
    // Whole, with no control byte shown in caret notation.
    const std::string_view mend = reportLine.substr(kMendLabel.size());
    if (mend.size() <= kMostShown && mend.find('^') == std::string_view::npos) {
      reports.mends.emplace_back(mend);
    }
    return;
  }
  Check(reportLine.starts_with("list:"));
  std::string_view rest = reportLine.substr(5);
  const auto takeNumber = [&rest]() {
    std::uint64_t number = 0;
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
      number = number * 10 + static_cast<std::uint64_t>(rest.front() - '0');
      rest.remove_prefix(1);
    }
    return number;
  };
  const std::uint64_t number = takeNumber();
  Check(rest.starts_with(':') && number > reports.lastNumber);
  rest.remove_prefix(1);
  Check(takeNumber() >= 1 && rest.starts_with(": "));
  for (const char c : reportLine) {
    Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }
  reports.lastNumber = number;
  reports.numbers.push_back(number);
  reports.lines.emplace_back(reportLine);
  ++reports.count;
}

bool Blank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && Blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

bool HasControl(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

// The line's text between its '>' marks: the tag, the fields that a mark
// closes, and what follows the last mark.
std::vector<std::string_view> Parts(std::string_view line) {
  std::vector<std::string_view> parts;
  for (std::size_t mark = line.find('>'); mark != std::string_view::npos; mark = line.find('>')) {
    parts.push_back(line.substr(0, mark));
    line.remove_prefix(mark + 1);
  }
  parts.push_back(line);
  return parts;
}

bool IsPortNumber(std::string_view port) {
  std::uint64_t value = 0;
  for (const char c : port) {
    if (c < '0' || c > '9' || value > 65535) {
      return false;
    }
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return !port.empty() && value >= 1 && value <= 65535;
}

// Whether a root path gives Root Drive a drive letter or \\server\share.
bool HasDrive(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    return (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
  }
  if (!path.starts_with("\\\\")) {
    return false;
  }
  const std::size_t afterServer = path.find('\\', 2);
  return afterServer != std::string_view::npos && afterServer > 2 &&
         afterServer + 1 < path.size() && path[afterServer + 1] != '\\';
}

// Whether the conversion writes a value of the line's record empty, or not
// as it stands in the list.
bool WritesAValueOddly(std::string_view line, RecordKind kind) {
  const std::vector<std::string_view> parts = Parts(line);
  if (kind == RecordKind::kFileType) {
    const std::string_view type = line.substr(line.find('>') + 1);
    if (Trimmed(type).empty() || Trimmed(parts[1]).empty() || Trimmed(parts[1]) != parts[1] ||
        HasControl(parts[1])) {
      return true;
    }
    return parts.size() > 2 && (Trimmed(parts[2]).empty() || HasControl(parts[2]));
  }
  const std::size_t taken = kind == RecordKind::kServer ? 3 : kind == RecordKind::kRedirect ? 4 : 5;
  const std::size_t closed = parts.size() - 2;
  if (closed < taken) {
    return true;
  }
  for (std::size_t field = 1; field <= taken; ++field) {
    const std::string_view value = Trimmed(parts[field]);
    if (value.empty() || HasControl(value)) {
      return true;
    }
  }
  if (kind == RecordKind::kServer) {
    return Trimmed(parts[1]) != parts[1] || !HasDrive(Trimmed(parts[2])) ||
           Trimmed(parts[3]).starts_with('\\');
  }
  return !IsPortNumber(Trimmed(parts[3])) || Trimmed(parts[4]).starts_with('/');
}

using Counts = std::array<std::int64_t, 4>;

Counts TakeCounts() {
  const Counts counts{ServerCount, RedirectCount, FrameCount, FileTypeCount};
  ResetCounts();
  return counts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) {
    return 0;
  }
  constexpr std::size_t kSizes[] = {1, 2, 3, 7, 16, 64, 100, 4096};
  const std::size_t initialCapacity = kSizes[data[0] % 8];
  const std::size_t readSize = kSizes[data[0] / 8 % 8];
  const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);

  TakeCounts();
  {
    LineReader reader;
    reader.initialCapacity = initialCapacity;
    ReadFromString(reader, list, readSize);
    TextOutput output;
    static const int kNowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    Check(kNowhere >= 0);
    output.handle = kNowhere;
    ConvertList(reader, output);
    Check(WriteOut(output) == platform::kSuccess);
    output.handle = -1;
  }
  const Counts converted = TakeCounts();

  Reports reports;
  ListCheck check;
  {
    LineReader reader;
    reader.initialCapacity = initialCapacity;
    ReadFromString(reader, list, readSize);
    const std::uint64_t reported = CheckList(reader, "list", {TakeReport, &reports}, check);
    Check(TakeCounts() == converted);
    Check(reported == reports.count);
  }
  // Every line examined whole: the same report.
  {
    LineReader reader;
    reader.initialCapacity = initialCapacity;
    ReadFromString(reader, list, readSize);
    Reports plainReports;
    ListCheck plain;
    plain.plainOnly = true;
    CheckList(reader, "list", {TakeReport, &plainReports}, plain);
    Check(TakeCounts() == converted);
    Check(plainReports.lines == reports.lines && plain.found == check.found &&
          plain.comments == check.comments);
  }

  for (const std::string& mend : reports.mends) {
    const RecordKind kind = KindOfLine(mend);
    Check(kind == RecordKind::kNone ? IsComment(mend) : !WritesAValueOddly(mend, kind));
  }

  if (check.found[static_cast<std::size_t>(Finding::kUtf16)] == 0) {
    LineReader lines;
    lines.initialCapacity = initialCapacity;
    ReadFromString(lines, list, readSize);
    std::string_view line;
    bool haveLine = false;
    for (std::uint64_t number = 1;; ++number) {
      Check(NextLine(lines, line, haveLine) == platform::kSuccess);
      if (!haveLine) {
        break;
      }
      const RecordKind kind = KindOfLine(line);
      if (kind != RecordKind::kNone && WritesAValueOddly(line, kind)) {
        Check(std::binary_search(reports.numbers.begin(), reports.numbers.end(), number));
      }
    }
  }
  ResetCounts();
  return 0;
}
