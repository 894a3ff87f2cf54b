// Fuzzes the Linux settings reader over real files: the bytes of an input
// are written to a settings file, which platform::ReadProfileString reads
// through its buffer, line by line. It must find what the profile search
// finds in the same bytes held whole, and a value it finds is one line's
// part, with no line break in it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/profile.h"

namespace {

void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

const std::string& SettingsPath() {
  static const std::string path = "/tmp/yarb2dunq-settings-fuzzer-" + std::to_string(getpid());
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  {
    platform::FileHandle file = -1;
    Check(platform::CreateForWriting(SettingsPath(), file) == platform::kSuccess);
    std::size_t written = 0;
    Check(platform::WriteBytes(file, content, written) == platform::kSuccess);
    Check(platform::CloseFile(file) == platform::kSuccess);
  }
  std::string value;
  const platform::ErrorCode result =
      platform::ReadProfileString("Server", "List File", SettingsPath(), value);
  Check(result == platform::kSuccess || result == platform::kErrorMoreData);
  Check(value == FindProfileValue(content, "Server", "List File"));
  if (!value.empty()) {
    Check(content.find(value) != std::string_view::npos);
    Check(value.find_first_of("\r\n") == std::string::npos);
  }
  return 0;
}
