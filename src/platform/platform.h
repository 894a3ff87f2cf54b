// The operating system services that the program uses, behind one narrow
// interface. Exactly one implementation is compiled: posix.cpp on Linux,
// win32.cpp on Windows. Nothing above this layer knows which one it is.
#ifndef YARB2DUNQ_PLATFORM_PLATFORM_H_
#define YARB2DUNQ_PLATFORM_PLATFORM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Error codes are the Windows system error codes on both systems, so that a
// failure reads the same wherever it happens. 0 means success.
using ErrorCode = std::uint32_t;
inline constexpr ErrorCode kSuccess = 0;
inline constexpr ErrorCode kErrorSharingViolation = 32;
inline constexpr ErrorCode kErrorFileExists = 80;
// A value longer than the reader takes.
inline constexpr ErrorCode kErrorMoreData = 234;
// The text-file layer's own code for a standard output that is missing or of
// a type the system cannot tell.
inline constexpr ErrorCode kErrorNoStandardOutput = 105;

// An open file, or one of the standard handles.
using FileHandle = std::intptr_t;

// The character that separates a directory from the name inside it.
extern const char kDirectorySeparator;

// True where the system's own tools take "/?" as a request for help.
extern const bool kSlashAsksForHelp;

// Where the Windows directory comes from, for the usage text: empty where it
// is the system's, else the source in parentheses, after a blank.
extern const std::string_view kWindowsDirectoryOrigin;

// Done first, before anything else runs: makes failures of writes to closed
// pipes and past a file-size limit come back as error codes instead of
// ending the process.
void PrepareProcess();

// The Windows directory, without a trailing separator unless it is a root.
std::string WindowsDirectory();

// The system's default language identifier (for example 0x0419).
std::uint16_t SystemDefaultLanguageId();

// Converts text in the ANSI code page (1251 for the Russian messages) to the
// bytes that the console shows as the same characters.
std::string AnsiToConsole(std::string_view ansi);

// Converts a file's path, as the system names it, to the bytes that the
// console shows as the same characters: on Windows from the ANSI code page,
// as other text; on Linux it stays as it is, in the bytes (UTF-8 as a
// rule) in which the system and its terminal name files.
std::string PathToConsole(std::string_view path);

// The value of `key` in `section` of the profile (settings) file `path`,
// left empty when the section or key is missing or the value is empty.
// Gives kSuccess, the system's error code when the file cannot be opened or
// read, or kErrorMoreData when the value is longer than any file name (the
// value then left empty, never cut to another name).
ErrorCode ReadProfileString(std::string_view section, std::string_view key, const std::string& path,
                            std::string& value);

// `path` as the file system spells it, found as Windows finds a name: in any
// letter case. Where names are exact (Linux) and the path names no file, a
// file of its directory whose name differs only in the case of ASCII
// letters is taken, the first in byte order; the path itself when none.
std::string PathInAnyCase(const std::string& path);

// True when `name` is an existing file (not a directory or device) whose
// last-write time can be held as a DOS date and time.
bool FileExists(const std::string& name);

// `name` as a full path, a relative name joined to the current directory,
// for the user to see where a file was looked for; the name itself when
// the system cannot tell.
std::string FullPath(const std::string& name);

// Text-file primitives. Each returns kSuccess or the system's error code.
// OpenForReading lets others read but not write the file while it is open;
// where `size` is given, it receives the size of a disk file as the open
// found it, and is left as it is for a pipe or a device. CreateForWriting
// creates the file or empties an existing one.
ErrorCode OpenForReading(const std::string& name, FileHandle& handle,
                         std::uint64_t* size = nullptr);
ErrorCode CreateForWriting(const std::string& name, FileHandle& handle);
// Reads up to `size` bytes; `bytesRead` is 0 at the end of the file.
ErrorCode ReadBytes(FileHandle handle, char* buffer, std::size_t size, std::size_t& bytesRead);
// Writes all of `bytes`. On failure, `bytesWritten` tells how many went out.
ErrorCode WriteBytes(FileHandle handle, std::string_view bytes, std::size_t& bytesWritten);
ErrorCode CloseFile(FileHandle handle);

// A file written beside and then put in place, so that a failure leaves
// no part of it under its name and nothing is written over: NameTaken
// tells whether anything (a file, a folder) has the name;
// CreateNewForWriting creates a file that is not there, and fails where
// one is; MoveWithoutReplacing gives the file `from` the name `to`, and
// fails where something has that name; RemoveFile deletes a file.
bool NameTaken(const std::string& name);
ErrorCode CreateNewForWriting(const std::string& name, FileHandle& handle);
ErrorCode MoveWithoutReplacing(const std::string& from, const std::string& to);
ErrorCode RemoveFile(const std::string& name);

// Whether a second thread, working beside the first, gains time: the
// process may run on more than one processor, and handing work from one
// thread to the other costs little. False when the system cannot tell.
bool SecondThreadPays();

// A second thread that does one job at a time for the first: the output
// file is written on it while the conversion goes on. StartWorker gives
// null when no thread can be started, and the caller does the job itself.
// Between the calls below, the first thread leaves what the job touches
// alone; each call orders every access to it before and after.
struct Worker;
Worker* StartWorker(void (*job)(void* context), void* context);
// Runs the job once more on the worker's thread; the run before must have
// been waited for.
void WakeWorker(Worker& worker);
// Waits until the job's last run has returned.
void WaitForWorker(Worker& worker);
// Ends the thread of a worker whose last run was waited for, and frees it.
void StopWorker(Worker* worker);

// Fills `buffer` with `size` bytes from the system's random source, for
// values that no input may aim at. False when the source fails.
bool RandomBytes(void* buffer, std::size_t size);

// Memory for a table that grows by moving to a larger one: `bytes`, a whole
// number of kPageBytes, zeroed, in pages of its own that FreePages gives
// back to the system. A heap keeps a freed table's memory for blocks that
// fit in it, which the larger tables after it do not: growing tables left
// about 15 % more memory in use than they held. Null when the system has
// no memory to give.
inline constexpr std::size_t kPageBytes = 4096;
void* AllocatePages(std::size_t bytes);
void FreePages(void* pages, std::size_t bytes);

enum class HandleType {
  kUnknown,    // missing, closed, or of a type the system cannot tell
  kCharacter,  // a console or other character device
  kOther,      // a disk file or a pipe
};

FileHandle StandardOutput();
FileHandle StandardError();
HandleType TypeOfHandle(FileHandle handle);
// Whether the handle is a pipe (or, on Linux, a socket).
bool IsPipe(FileHandle handle);
// Whether a write failed because the reading end of its pipe was closed.
bool ReaderHasGone(ErrorCode code);
// Whether `handle` is a pipe whose reading end is closed, told without a
// write. False where the system cannot tell (Windows: its next write will).
bool PipeHasNoReader(FileHandle handle);

// The program's own file name, without its directory, as the console shows
// it. Kept in static memory, as it is asked for when memory has run out.
std::string_view ModuleName();

// The offset of a code address from the program's load address.
std::uint32_t CodeOffset(const void* codeAddress);

[[noreturn]] void EndProcess(int exitCode);

}  // namespace platform

#endif  // YARB2DUNQ_PLATFORM_PLATFORM_H_
