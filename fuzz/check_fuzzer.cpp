// Fuzzes the check of a list beside the conversion, on the same bytes: the
// first byte of an input chooses the reader's first buffer and the size of
// the pieces that a read gives, the rest is the list. Beyond surviving, the
// check must count the records that the conversion counts, report at most
// one line a line of the list, in order, each as "list:<number>: ..." with
// no control byte in it, and keep the repeated-name table within its room.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "check/check.h"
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
};

void TakeReport(void* context, std::string_view reportLine) {
  auto& reports = *static_cast<Reports*>(context);
  Check(reportLine.starts_with("list:"));
  std::string_view rest = reportLine.substr(5);
  std::uint64_t number = 0;
  while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
    number = number * 10 + static_cast<std::uint64_t>(rest.front() - '0');
    rest.remove_prefix(1);
  }
  Check(rest.starts_with(": ") && number > reports.lastNumber);
  for (const char c : reportLine) {
    Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }
  reports.lastNumber = number;
  ++reports.count;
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

  LineReader reader;
  reader.initialCapacity = initialCapacity;
  ReadFromString(reader, list, readSize);
  Reports reports;
  const std::uint64_t reported = CheckList(reader, "list", {TakeReport, &reports});
  Check(TakeCounts() == converted);
  Check(reported == reports.count);
  return 0;
}
