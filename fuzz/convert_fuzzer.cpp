// Fuzzes the line reader and the record conversion together over arbitrary
// list files. The first byte of an input chooses the size of the reads; the
// rest is the list. Beyond surviving, the conversion must:
// - give the same output however the bytes are split into reads, whether
//   a plain line takes the scanned path or the exact one, and whichever
//   version of the block scan scans it;
// - end every output line with CR LF, and hold CR and LF nowhere else;
// - write one block, ended by an empty line, for each record it counts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "convert/line_reader.h"
#include "convert/line_scan.h"
#include "convert/record.h"
#include "read_in_pieces.h"

namespace {

struct Conversion {
  std::string output;
  std::size_t records = 0;
};

// Adds the block of one line: from its scan, when it has one.
void Add(Conversion& conversion, std::string_view line, const LineScan* scan) {
  const RecordKind kind = scan != nullptr ? KindOfScannedLine(line, *scan) : KindOfLine(line);
  if (kind == RecordKind::kNone) {
    return;
  }
  ++conversion.records;
  const std::size_t start = conversion.output.size();
  conversion.output.resize(start + MaxBlockSize(line.size()));
  char* const out = conversion.output.data() + start;
  conversion.output.resize(start + (scan != nullptr
                                        ? WriteScannedRecordBlock(out, kind, line, *scan)
                                        : WriteRecordBlock(out, kind, line)));
}

// Converts as ConvertList does: the plain lines of the scanned part one
// after another, then one line by NextLine, and so on; with `exactOnly`,
// every line by NextLine.
Conversion Convert(std::string_view list, std::size_t readSize, bool exactOnly) {
  LineReader reader;
  ReadFromString(reader, list, readSize);
  Conversion conversion;
  std::string_view line;
  for (;;) {
    ScannedLines scanned = BeginScannedLines(reader);
    LineScan scan;
    while (!exactOnly && NextScannedLine(scanned, line, scan)) {
      Add(conversion, line, &scan);
    }
    EndScannedLines(reader, scanned);
    bool haveLine = false;
    if (NextLine(reader, line, haveLine) != platform::kSuccess || !haveLine) {
      return conversion;
    }
    Add(conversion, line, nullptr);
  }
}

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::size_t readSize = data[0] % 64 + 1;
  const std::string_view list(reinterpret_cast<const char*>(data + 1), size - 1);

  const Conversion exact = Convert(list, list.size() + 1, true);
  // Read in pieces, with each version of the block scan, the best last, so
  // that the read in one piece takes the best.
  for (const auto& version : ScanBlocksVersions()) {
    UseScanBlocksVersion(version.second);
    const Conversion pieces = Convert(list, readSize, false);
    Check(pieces.output == exact.output && pieces.records == exact.records);
  }
  const Conversion whole = Convert(list, list.size() + 1, false);
  Check(whole.output == exact.output && whole.records == exact.records);

  std::size_t emptyLines = 0;
  std::string_view rest = whole.output;
  while (!rest.empty()) {
    const std::size_t end = rest.find("\r\n");
    Check(end != std::string_view::npos);
    const std::string_view outputLine = rest.substr(0, end);
    Check(outputLine.find_first_of("\r\n") == std::string_view::npos);
    emptyLines += outputLine.empty() ? 1 : 0;
    rest.remove_prefix(end + 2);
  }
  Check(emptyLines == whole.records);
  return 0;
}
