// generate_list FILE [MEGABYTES [distinct]]: writes a list file of about
// that size (default 100 MB) with a realistic mix of records: servers,
// redirects, frames and file types, CR LF line ends, and a few percent of
// lines that the conversion skips. Its names are short words at random, so
// that about a fifth of its records repeat a file type's name; with
// "distinct", every name is made unique by a number after its word but one
// record in a hundred, which repeats the name of an earlier record of its
// kind, as a real list's few slips do. The same arguments always give the
// same bytes.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "xorshift.h"

namespace {

std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

// Whether names are unique but for one in a hundred, and the names given so
// far by kind (CS, CR, CF, FT), when they are.
bool Distinct = false;
std::array<std::vector<std::string>, 4> NamesByKind;
std::uint64_t NamesGiven = 0;

void AppendWord(std::string& out, std::size_t minimum, std::size_t maximum) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
  const std::size_t length = minimum + Below(maximum - minimum + 1);
  for (std::size_t i = 0; i < length; ++i) {
    out += kLetters[Below(26)];
  }
}

// A record's name: a word of `minimum` to `maximum` letters after
// `prefix`; with Distinct, a number after it, or an earlier name of the
// same `kind`.
void AppendName(std::string& out, std::size_t kind, const char* prefix, std::size_t minimum,
                std::size_t maximum) {
  std::string name = prefix;
  AppendWord(name, minimum, maximum);
  if (Distinct) {
    std::vector<std::string>& given = NamesByKind[kind];
    if (!given.empty() && Below(100) == 0) {
      name = given[Below(given.size())];
    } else {
      name += std::to_string(++NamesGiven);
      given.push_back(name);
    }
  }
  out += name;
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
    AppendName(out, 0, "", 4, 16);
    out += '>';
    out += static_cast<char>('C' + Below(4));
    out += ":\\www\\";
    AppendWord(out, 4, 12);
    out += '>';
    out += Below(2) == 0 ? "index.html" : "default.htm";
    out += '>';
  } else if (kind < 55) {
    out += kind < 45 ? "CR>" : "CF>";
    AppendName(out, kind < 45 ? 1 : 2, "", 4, 16);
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
    out += "FT>";
    AppendName(out, 3, ".", 2, 5);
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
  if (argumentCount < 2 || argumentCount > 4 ||
      (argumentCount == 4 && std::strcmp(arguments[3], "distinct") != 0)) {
    std::fprintf(stderr, "usage: generate_list FILE [MEGABYTES [distinct]]\n");
    return 2;
  }
  const std::uint64_t megabytes =
      argumentCount >= 3 ? std::strtoull(arguments[2], nullptr, 10) : 100;
  Distinct = argumentCount == 4;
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
