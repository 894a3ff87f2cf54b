// Finding the settings file in the Windows directory and the list file that
// it names.
#ifndef YARB2DUNQ_SETTINGS_SETTINGS_H_
#define YARB2DUNQ_SETTINGS_SETTINGS_H_

#include <string>

#include "platform/platform.h"

// The settings file's full path once LocateSettingsFile has found it.
extern std::string SettingsFilePath;

// The list file's name as the settings file gives it, whole: a name too
// long for the system is not found rather than cut to another name.
extern std::string ListFileName;

// Where the settings file is looked for: YARB.INI in the Windows directory.
std::string SettingsFileLocation();

// True when the settings file exists in the Windows directory.
bool LocateSettingsFile();

// True when the settings file names a list file and that file exists. Call
// it only after LocateSettingsFile has returned true. `readResult`, when
// given, receives what reading the settings file gave: kSuccess, the
// system's error code, or kErrorMoreData for a value longer than any file
// name; the list file is then not found.
bool ReadListFileSetting(platform::ErrorCode* readResult = nullptr);

#endif  // YARB2DUNQ_SETTINGS_SETTINGS_H_
