// The Windows side of the platform layer: the Windows API calls themselves.
#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/ascii.h"
#include "platform/platform.h"

// The program's image, where the loader put it.
extern "C" IMAGE_DOS_HEADER __ImageBase;

// RtlGenRandom, the source of the stack protector's canary too.
extern "C" BOOLEAN WINAPI SystemFunction036(PVOID buffer, ULONG length);

namespace platform {

const char kDirectorySeparator = '\\';

const bool kSlashAsksForHelp = true;

const std::string_view kWindowsDirectoryOrigin;

namespace {

HANDLE AsHandle(FileHandle handle) { return reinterpret_cast<HANDLE>(handle); }

FileHandle AsFileHandle(HANDLE handle) { return reinterpret_cast<FileHandle>(handle); }

// ReadFile and WriteFile take a 32-bit count.
constexpr std::size_t kLargestTransfer = 1 << 30;

// Converts `size` bytes of `text` in place from the ANSI to the OEM code
// page, through Unicode, as USER32's CharToOemBuffA does, but with
// KERNEL32's own functions: USER32 brings the windowing system's DLLs into
// every start of the program. `wide` has room for `size` UTF-16 units.
// Gives the converted length: the same for the single-byte code pages. A
// text that does not convert stays as it is.
//
// No character becomes a control code that the text did not hold: best fit
// would make the bullet, pilcrow, section and currency signs of code page
// 1252, which code page 437 lacks, its BEL, DC4, NAK and SI, which a
// console rings or acts on and which files and pipes would then hold raw.
// Without it such a character becomes "?", as does any that a code page
// still maps to a control code. (The text's own control codes, its line
// breaks, are ASCII, which converts to itself: in a single-byte code page
// each stands where its unit does.)
std::size_t ConvertToOemInPlace(char* text, std::size_t size, wchar_t* wide) {
  const int count = static_cast<int>(size);
  const int units = MultiByteToWideChar(CP_ACP, 0, text, count, wide, count);
  const int length = WideCharToMultiByte(CP_OEMCP, WC_NO_BEST_FIT_CHARS, wide, units, text, count,
                                         nullptr, nullptr);
  if (length <= 0) {
    return size;
  }
  const bool unitForByte = length == units;
  for (int at = 0; at < length; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F) {
      const bool held = unitForByte ? wide[at] == byte : byte == '\r' || byte == '\n';
      if (!held) {
        text[at] = '?';
      }
    }
  }
  return static_cast<std::size_t>(length);
}

// The same for a whole string. Most texts are ASCII, and need no
// conversion at all.
void ConvertToOem(std::string& text) {
  if (IsAscii(text)) {
    return;
  }
  std::wstring wide(text.size(), L'\0');
  text.resize(ConvertToOemInPlace(text.data(), text.size(), wide.data()));
}

}  // namespace

void PrepareProcess() {
  // A missing floppy or network drive is an error code, never a dialog box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

std::string WindowsDirectory() {
  std::string directory(MAX_PATH, '\0');
  UINT length = GetWindowsDirectoryA(directory.data(), MAX_PATH);
  if (length >= MAX_PATH) {
    directory.resize(length);
    length = GetWindowsDirectoryA(directory.data(), length);
  }
  directory.resize(std::min<std::size_t>(length, directory.size()));
  return directory;
}

std::uint16_t SystemDefaultLanguageId() { return GetSystemDefaultLangID(); }

std::string AnsiToConsole(std::string_view ansi) {
  std::string text(ansi);
  ConvertToOem(text);
  return text;
}

bool RandomBytes(void* buffer, std::size_t size) {
  return SystemFunction036(buffer, static_cast<ULONG>(size)) != FALSE;
}

std::string PathToConsole(std::string_view path) { return AnsiToConsole(path); }

ErrorCode ReadProfileString(std::string_view section, std::string_view key, const std::string& path,
                            std::string& value) {
  // The profile functions take a file that cannot be read for one without
  // the key: opened first, it tells why it cannot be read. (Shared every
  // way, as those functions open it: an editor may hold it.)
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    value.clear();
    return GetLastError();
  }
  CloseHandle(file);
  // Far larger than any path (32,767 characters at most): a value that
  // fills it is longer than any file name.
  constexpr DWORD kValueSize = 32 * 1024 + 1;
  value.assign(kValueSize, '\0');
  const DWORD length =
      GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(), "",
                               value.data(), kValueSize, path.c_str());
  if (length >= kValueSize - 1) {
    value.clear();
    return kErrorMoreData;
  }
  value.resize(length);
  return kSuccess;
}

bool FileExists(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) {
    return false;
  }
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return false;
  }
  FindClose(search);
  if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  FILETIME localTime{};
  WORD dosDate = 0;
  WORD dosTime = 0;
  return FileTimeToLocalFileTime(&found.ftLastWriteTime, &localTime) &&
         FileTimeToDosDateTime(&localTime, &dosDate, &dosTime);
}

std::string FullPath(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) {
    return name;
  }
  std::string path(MAX_PATH, '\0');
  DWORD length = GetFullPathNameA(name.c_str(), MAX_PATH, path.data(), nullptr);
  if (length >= MAX_PATH) {
    path.resize(length);
    length = GetFullPathNameA(name.c_str(), length, path.data(), nullptr);
  }
  if (length == 0 || length > path.size()) {
    return name;
  }
  path.resize(length);
  return path;
}

namespace {

// Others may read the file while it is open, but not write it.
ErrorCode OpenShared(const std::string& name, DWORD access, DWORD creation, FileHandle& handle) {
  const HANDLE file = CreateFileA(name.c_str(), access, FILE_SHARE_READ, nullptr, creation,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return GetLastError();
  }
  handle = AsFileHandle(file);
  return kSuccess;
}

}  // namespace

ErrorCode OpenForReading(const std::string& name, FileHandle& handle, std::uint64_t* size) {
  const ErrorCode result = OpenShared(name, GENERIC_READ, OPEN_EXISTING, handle);
  // Only a disk file has a size.
  if (LARGE_INTEGER fileSize; result == kSuccess && size != nullptr &&
                              GetFileType(AsHandle(handle)) == FILE_TYPE_DISK &&
                              GetFileSizeEx(AsHandle(handle), &fileSize)) {
    *size = static_cast<std::uint64_t>(fileSize.QuadPart);
  }
  return result;
}

ErrorCode CreateForWriting(const std::string& name, FileHandle& handle) {
  return OpenShared(name, GENERIC_WRITE, CREATE_ALWAYS, handle);
}

bool NameTaken(const std::string& name) {
  WIN32_FIND_DATAA found{};
  const HANDLE search = FindFirstFileA(name.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND;
  }
  FindClose(search);
  return true;
}

ErrorCode CreateNewForWriting(const std::string& name, FileHandle& handle) {
  return OpenShared(name, GENERIC_WRITE, CREATE_NEW, handle);
}

ErrorCode MoveWithoutReplacing(const std::string& from, const std::string& to) {
  // Without MOVEFILE_REPLACE_EXISTING, a name that is taken fails the move.
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) ? kSuccess : GetLastError();
}

ErrorCode RemoveFile(const std::string& name) {
  return DeleteFileA(name.c_str()) ? kSuccess : GetLastError();
}

ErrorCode ReadBytes(FileHandle handle, char* buffer, std::size_t size, std::size_t& bytesRead) {
  DWORD count = 0;
  const BOOL ok = ReadFile(AsHandle(handle), buffer,
                           static_cast<DWORD>(std::min(size, kLargestTransfer)), &count, nullptr);
  bytesRead = count;
  // A pipe whose writer has gone is at its end, as a file is.
  if (!ok && GetLastError() != ERROR_BROKEN_PIPE) {
    return GetLastError();
  }
  return kSuccess;
}

namespace {

// Text for a console, whose code page the user may have changed (chcp 1251,
// chcp 65001): written as Unicode, from the OEM code page that the program
// converted it to, so that the console shows the same characters whatever
// its code page. False when the handle is no console, or the text does not
// convert.
bool WriteToConsole(HANDLE handle, std::string_view bytes) {
  DWORD mode = 0;
  if (IsAscii(bytes) || bytes.size() > kLargestTransfer || !GetConsoleMode(handle, &mode)) {
    return false;
  }
  const int count = static_cast<int>(bytes.size());
  std::wstring wide(bytes.size(), L'\0');
  const int units = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), count, wide.data(), count);
  if (units <= 0) {
    return false;
  }
  for (int written = 0; written < units;) {
    DWORD unitsWritten = 0;
    if (!WriteConsoleW(handle, wide.data() + written, static_cast<DWORD>(units - written),
                       &unitsWritten, nullptr) ||
        unitsWritten == 0) {
      return false;
    }
    written += static_cast<int>(unitsWritten);
  }
  return true;
}

}  // namespace

ErrorCode WriteBytes(FileHandle handle, std::string_view bytes, std::size_t& bytesWritten) {
  bytesWritten = 0;
  if (WriteToConsole(AsHandle(handle), bytes)) {
    bytesWritten = bytes.size();
    return kSuccess;
  }
  while (bytesWritten < bytes.size()) {
    DWORD count = 0;
    const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - bytesWritten, kLargestTransfer));
    if (!WriteFile(AsHandle(handle), bytes.data() + bytesWritten, chunk, &count, nullptr)) {
      return GetLastError();
    }
    if (count == 0) {
      return ERROR_WRITE_FAULT;  // a device that takes nothing would loop for ever
    }
    bytesWritten += count;
  }
  return kSuccess;
}

bool PipeHasNoReader(FileHandle /*handle*/) { return false; }

ErrorCode CloseFile(FileHandle handle) {
  return CloseHandle(AsHandle(handle)) ? kSuccess : GetLastError();
}

void* AllocatePages(std::size_t bytes) {
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

// (A failed release leaves the pages in use until the process ends: no data
// is lost, and nothing is to be done about it.)
void FreePages(void* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

// Not where the Windows programs are measured, under Wine: each hand-over
// between two threads is a round trip to the Wine server there, and a
// large list's output written on a second thread saved 6 % of the wall
// time for 19 % more CPU (31 paired runs on 100 MB). So the Windows
// programs start no thread, and write in turn.
bool SecondThreadPays() { return false; }

Worker* StartWorker(void (*)(void* context), void*) { return nullptr; }

void WakeWorker(Worker&) {}

void WaitForWorker(Worker&) {}

void StopWorker(Worker*) {}

FileHandle StandardOutput() { return AsFileHandle(GetStdHandle(STD_OUTPUT_HANDLE)); }

FileHandle StandardError() { return AsFileHandle(GetStdHandle(STD_ERROR_HANDLE)); }

HandleType TypeOfHandle(FileHandle handle) {
  const HANDLE system = AsHandle(handle);
  if (system == nullptr || system == INVALID_HANDLE_VALUE) {
    return HandleType::kUnknown;
  }
  switch (GetFileType(system)) {
    case FILE_TYPE_CHAR:
      return HandleType::kCharacter;
    case FILE_TYPE_UNKNOWN:
      return HandleType::kUnknown;
    default:
      return HandleType::kOther;
  }
}

// Windows finds a name in any letter case itself.
std::string PathInAnyCase(const std::string& path) { return path; }

bool IsPipe(FileHandle handle) {
  const HANDLE system = AsHandle(handle);
  return system != nullptr && system != INVALID_HANDLE_VALUE &&
         GetFileType(system) == FILE_TYPE_PIPE;
}

bool ReaderHasGone(ErrorCode code) {
  // Wine gives ERROR_PIPE_NOT_CONNECTED where Windows gives ERROR_NO_DATA.
  return code == ERROR_NO_DATA || code == ERROR_BROKEN_PIPE || code == ERROR_PIPE_NOT_CONNECTED;
}

std::string_view ModuleName() {
  // As long as a path can be.
  static char path[32768];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  std::string_view name(path, std::min<std::size_t>(length, sizeof path));
  name.remove_prefix(name.find_last_of("\\/") + 1);
  // Converted without allocating: memory may have run out.
  static wchar_t wide[sizeof path];
  char* const text = path + (name.data() - path);
  return name.substr(0, ConvertToOemInPlace(text, name.size(), wide));
}

std::uint32_t CodeOffset(const void* codeAddress) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(codeAddress) -
                                    reinterpret_cast<std::uintptr_t>(&__ImageBase));
}

void EndProcess(int exitCode) { ExitProcess(static_cast<UINT>(exitCode)); }

}  // namespace platform
