// Fuzzes the whole conversion, ConvertList, through real buffers: the line
// reader reading the list in pieces, and the output gathered and written to
// a real file. The first three bytes of an input choose the reader's first
// buffer, the output's block size and the size of the pieces that a read
// gives: small ones, so that a list of a few hundred bytes already crosses
// every edge of the buffers, and each input runs fast. One input in 256
// (by the sum of its bytes) takes the program's own sizes instead, with the
// rest of the input repeated past the reader's first buffer (256 KiB; the
// output, about twice as long, past a block), so that it crosses the real
// buffers: such an input takes a hundred times as long. The third byte's
// fifth bit has the output written behind, on a second thread, as a large
// list's is. The fourth byte
// chooses the version of the block scan, and with it the build of the
// conversion's loop, among those that the processor can run. The output
// must be, byte for byte, that of a straightforward conversion written here
// from the rules, line by line.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "convert/convert.h"
#include "convert/line_reader.h"
#include "convert/line_scan.h"
#include "read_in_pieces.h"
#include "text/text_output.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

// The straightforward conversion.

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!text.empty() && blank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && blank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The next line of a list, into `line`: split at LF; a 0x1A first on a
// line ends the list, one inside a line ends its text; every CR is dropped.
// False after the last line. (One line at a time, into one string, and
// with the C library's searches: the reference must not cost more than
// the conversion it checks.)
bool NextLine(std::string_view& list, std::string& line) {
  if (list.empty()) {
    return false;
  }
  const std::size_t lineFeed = list.find('\n');
  std::string_view physical = list.substr(0, lineFeed);
  list.remove_prefix(lineFeed == std::string_view::npos ? list.size() : lineFeed + 1);
  if (physical.starts_with('\x1A')) {
    list = {};
    return false;
  }
  physical = physical.substr(0, physical.find('\x1A'));
  line.clear();
  for (std::size_t cr = physical.find('\r'); cr != std::string_view::npos;
       cr = physical.find('\r')) {
    line.append(physical.substr(0, cr));
    physical.remove_prefix(cr + 1);
  }
  line.append(physical);
  return true;
}

// The drive part of a root path: "X:", or "\\server\share", or nothing.
std::string_view Drive(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    return path.substr(0, 2);
  }
  if (!path.starts_with("\\\\")) {
    return {};
  }
  std::size_t backslashes = 0;
  for (std::size_t i = 2; i < path.size(); ++i) {
    if (path[i] == '\\' && ++backslashes == 2) {
      return path.substr(0, i);
    }
  }
  return path.size() > 2 && path.back() == '\\' ? path.substr(0, path.size() - 1) : path;
}

std::string Reference(std::string_view list, std::int64_t& records) {
  std::string out;
  const auto line = [&out](std::string_view label, std::string_view value) {
    out.append(label).append(value).append(" :\r\n");
  };
  records = 0;
  std::string text;
  std::vector<std::string_view> parts;
  while (NextLine(list, text)) {
    // The parts between the '>' marks: part 0 is the tag; field i is part
    // i + 1 when a '>' closes it.
    parts.clear();
    std::string_view rest = text;
    for (std::size_t mark = rest.find('>'); mark != std::string_view::npos; mark = rest.find('>')) {
      parts.push_back(rest.substr(0, mark));
      rest.remove_prefix(mark + 1);
    }
    if (parts.empty()) {
      continue;
    }
    std::string tag(Trimmed(parts[0]));
    for (char& c : tag) {
      c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    }
    const auto field = [&parts](std::size_t i) {
      return i + 1 < parts.size() ? parts[i + 1] : std::string_view();
    };
    if (tag == "CS") {
      const std::string_view path = Trimmed(field(1));
      const std::string_view drive = Drive(path);
      line("Create Server :", field(0));
      line("Root Drive : ", drive.substr(0, 1));
      line("Root Directory : ", drive.empty() ? path : path.substr(2));
      line("Start Page : \\", Trimmed(field(2)));
    } else if (tag == "CR" || tag == "CF") {
      line(tag == "CR" ? "Create Redirect : " : "Create Frame : ", Trimmed(field(0)));
      line("Target Host : ", Trimmed(field(1)));
      line("Target Port : ", Trimmed(field(2)));
      line("Target Page : /", Trimmed(field(3)));
      if (tag == "CF") {
        line("Frame Title : ", Trimmed(field(4)));
      }
    } else if (tag == "FT") {
      std::string type = text.substr(text.find('>') + 1);
      for (char& c : type) {
        c = c == '>' ? ':' : c;
      }
      out.append("File Type : ").append(type).append("\r\n");
    } else {
      continue;
    }
    out.append("\r\n");
    ++records;
  }
  return out;
}

// A small buffer size.
std::size_t SmallSize(std::uint8_t choice) {
  constexpr std::size_t kSizes[] = {1, 2, 3, 7, 16, 64, 100, 4096};
  return kSizes[choice % 8];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) {
    return 0;
  }
  const std::string_view body(reinterpret_cast<const char*>(data + 4), size - 4);
  // One input in 256, those whose bytes add up to a multiple of 256: the
  // program's own sizes. A sum, so that nearly every change to such an
  // input leaves it small: it takes a hundred times as long.
  unsigned sum = 0;
  for (std::size_t i = 0; i < size; ++i) {
    sum += data[i];
  }
  const bool programSizes = sum % 256 == 0;
  std::string list(body);
  LineReader reader;
  TextOutput output;
  std::size_t readSize = 0;
  if (programSizes) {
    // Repeated until it is larger than the reader's first buffer, and the
    // output larger than a block; read in pages, or in one piece.
    while (!body.empty() && list.size() <= reader.initialCapacity) {
      list += body;
    }
    readSize = data[2] % 2 == 0 ? 4096 : list.size() + 1;
  } else {
    reader.initialCapacity = SmallSize(data[0]);
    output.blockSize = SmallSize(data[1]);
    readSize = data[2] % 16 < 8 ? SmallSize(data[2]) : list.size() + 1;
  }
  ReadFromString(reader, list, readSize);
  const auto versions = ScanBlocksVersions();
  UseScanBlocksVersion(versions[data[3] % versions.size()].second);
  const int file = memfd_create("DUNQ_servers.lst", MFD_CLOEXEC);
  Check(file >= 0);
  output.handle = file;
  if ((data[2] & 0x10) != 0) {
    WriteBehind(output);
  }
  ServerCount = RedirectCount = FrameCount = FileTypeCount = 0;
  ConvertList(reader, output);
  Check(WriteOut(output) == platform::kSuccess);
  output.handle = -1;

  std::string written(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
  Check(pread(file, written.data(), written.size(), 0) == static_cast<ssize_t>(written.size()));
  close(file);

  std::int64_t records = 0;
  Check(written == Reference(list, records));
  Check(ServerCount + RedirectCount + FrameCount + FileTypeCount == records);
  return 0;
}
