// Fuzzes the settings file reader over arbitrary bytes. Beyond surviving:
// - the value found is a part of one line of the file;
// - any value written as "List File" in "[Server]", without blanks or quotes
//   around it, is read back exactly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/profile.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  const std::string value = FindProfileValue(content, "Server", "List File");
  if (!value.empty()) {
    Check(content.find(value) != std::string_view::npos);
    Check(value.find_first_of("\r\n") == std::string::npos);
  }

  std::string written(content);
  for (char& c : written) {
    if (c == '\r' || c == '\n') {
      c = 'x';
    }
  }
  const std::size_t first = written.find_first_not_of(" \t");
  if (first == std::string::npos) {
    return 0;
  }
  written = written.substr(first, written.find_last_not_of(" \t") - first + 1);
  if (written.front() == '"' || written.front() == '\'') {
    written.insert(0, 1, 'x');
  }
  const std::string settings =
      "[Other]\r\nList File=no\r\n[Server]\r\nList File=" + written + "\r\n";
  Check(FindProfileValue(settings, "Server", "List File") == written);
  return 0;
}
