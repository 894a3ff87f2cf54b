// generate_list FILE [MEGABYTES]: writes a list file of about that size
// (default 100 MB) with a realistic mix of records: servers, redirects,
// frames and file types, CR LF line ends, and a few percent of lines that
// the conversion skips. The same size always gives the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// xorshift64*: small, fast, and the same on every platform.
std::uint64_t State = 0x9E3779B97F4A7C15ULL;

std::uint64_t Next() {
  State ^= State >> 12;
  State ^= State << 25;
  State ^= State >> 27;
  return State * 0x2545F4914F6CDD1DULL;
}

std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

void AppendWord(std::string& out, std::size_t minimum, std::size_t maximum) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
  const std::size_t length = minimum + Below(maximum - minimum + 1);
  for (std::size_t i = 0; i < length; ++i) {
    out += kLetters[Below(26)];
  }
}

void AppendHost(std::string& out) {
  AppendWord(out, 3, 10);
  out += '.';
  AppendWord(out, 4, 12);
  out += Below(2) == 0 ? ".com" : ".net";
}

void AppendPage(std::string& out) {
  for (std::uint64_t depth = Below(3); depth > 0; --depth) {
    AppendWord(out, 3, 8);
    out += '/';
  }
  AppendWord(out, 4, 10);
  out += ".html";
}

void AppendLine(std::string& out) {
  const std::uint64_t kind = Below(100);
  if (kind < 25) {
    out += "CS>";
    AppendWord(out, 4, 16);
    out += '>';
    out += static_cast<char>('C' + Below(4));
    out += ":\\www\\";
    AppendWord(out, 4, 12);
    out += '>';
    out += Below(2) == 0 ? "index.html" : "default.htm";
    out += '>';
  } else if (kind < 55) {
    out += kind < 45 ? "CR>" : "CF>";
    AppendWord(out, 4, 16);
    out += '>';
    AppendHost(out);
    out += '>';
    out += std::to_string(Below(2) == 0 ? 80 : 1024 + Below(60000));
    out += '>';
    AppendPage(out);
    out += '>';
    if (kind >= 45) {
      AppendWord(out, 5, 24);
      out += '>';
    }
  } else if (kind < 96) {
    out += "FT>.";
    AppendWord(out, 2, 5);
    out += '>';
    AppendWord(out, 4, 11);
    out += '/';
    AppendWord(out, 3, 14);
    out += '>';
  } else if (kind < 98) {
    out += "; ";
    AppendWord(out, 10, 40);
  }
  out += "\r\n";
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount < 2 || argumentCount > 3) {
    std::fprintf(stderr, "usage: generate_list FILE [MEGABYTES]\n");
    return 2;
  }
  const std::uint64_t megabytes =
      argumentCount == 3 ? std::strtoull(arguments[2], nullptr, 10) : 100;
  std::FILE* file = std::fopen(arguments[1], "wb");
  if (file == nullptr) {
    std::perror(arguments[1]);
    return 1;
  }
  const std::uint64_t target = megabytes * 1000 * 1000;
  std::string block;
  for (std::uint64_t written = 0; written < target; written += block.size()) {
    block.clear();
    while (block.size() < 1 << 20) {
      AppendLine(block);
    }
    if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) {
      std::perror(arguments[1]);
      return 1;
    }
  }
  return std::fclose(file) == 0 ? 0 : 1;
}
