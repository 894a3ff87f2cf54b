#include "settings/settings.h"

#include <utility>

#include "platform/platform.h"

std::string SettingsFilePath;
std::string ListFileName;

std::string SettingsFileLocation() {
  // The separator is appended even to a root directory, as the Windows
  // program always did: "C:\" gives "C:\\YARB.INI".
  std::string path = platform::WindowsDirectory();
  path += platform::kDirectorySeparator;
  path += "YARB.INI";
  return path;
}

bool LocateSettingsFile() {
  std::string path = platform::PathInAnyCase(SettingsFileLocation());
  if (!platform::FileExists(path)) {
    return false;
  }
  SettingsFilePath = std::move(path);
  return true;
}

bool ReadListFileSetting(platform::ErrorCode* readResult) {
  std::string value;
  const platform::ErrorCode result =
      platform::ReadProfileString("Server", "List File", SettingsFilePath, value);
  if (readResult != nullptr) {
    *readResult = result;
  }
  // The name ends at a zero byte, as it does for the system.
  ListFileName = value.substr(0, value.find('\0'));
  return platform::FileExists(ListFileName);
}
