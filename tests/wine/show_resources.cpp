// show_resources PROGRAM: prints what PROGRAM's version resource says, as
// Explorer's Properties read it, then its application manifest:
//
//   FileVersion=1.0.0        (one line per string of the version resource)
//   ...
//   FixedFileVersion=1.0.0.0
//   Manifest:
//   <?xml ...
//
// Exits with 1 when either resource is missing.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

bool PrintVersion(const char* program) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(program, &ignored);
  if (size == 0) {
    return false;
  }
  std::vector<char> data(size);
  if (!GetFileVersionInfoA(program, 0, size, data.data())) {
    return false;
  }
  const char* names[] = {"FileDescription", "ProductName",    "FileVersion",
                         "ProductVersion",  "LegalCopyright", "OriginalFilename"};
  for (const char* name : names) {
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data.data(), path.c_str(), &value, &length) && length > 0) {
      std::printf("%s=%s\n", name, static_cast<const char*>(value));
    } else {
      std::printf("%s is missing\n", name);
    }
  }
  void* fixed = nullptr;
  UINT length = 0;
  if (!VerQueryValueA(data.data(), "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO)) {
    return false;
  }
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(fixed);
  const auto part = [](DWORD word, int shift) {
    return static_cast<unsigned>(word >> shift) & 0xFFFF;
  };
  std::printf("FixedFileVersion=%u.%u.%u.%u\n", part(info->dwFileVersionMS, 16),
              part(info->dwFileVersionMS, 0), part(info->dwFileVersionLS, 16),
              part(info->dwFileVersionLS, 0));
  return true;
}

bool PrintManifest(const char* program) {
  const HMODULE module = LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (module == nullptr) {
    return false;
  }
  const HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* text = loaded ? LockResource(loaded) : nullptr;
  if (text == nullptr) {
    return false;
  }
  std::printf("Manifest:\n");
  std::fwrite(text, 1, SizeofResource(module, found), stdout);
  return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) {
    return 2;
  }
  // The manifest's bytes as they are, with no CR added to its line ends.
  _setmode(_fileno(stdout), _O_BINARY);
  const bool version = PrintVersion(arguments[1]);
  const bool manifest = PrintManifest(arguments[1]);
  return version && manifest ? 0 : 1;
}
