// The Linux side of the platform layer: stand-ins for the Windows services,
// chosen so that the program behaves on Linux as it does on Windows.
//
// Every file is read with read() through a buffer, and none is mapped: a
// mapped file that another program truncates or rewrites meanwhile ends the
// process with SIGBUS, with no report and with buffered output lost, and a
// mapping takes memory and address space as large as the file.
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/ascii.h"
#include "platform/codepage.h"
#include "platform/locale_name.h"
#include "platform/platform.h"
#include "platform/profile.h"

// The ELF header of the program, where the loader put it.
extern "C" const char __ehdr_start;

namespace platform {

const char kDirectorySeparator = '/';

const bool kSlashAsksForHelp = false;

const std::string_view kWindowsDirectoryOrigin =
    " ($WINDIR, " YARB2DUNQ_DEFAULT_WINDOWS_DIRECTORY ")";

namespace {

// Windows system error codes of the same meaning as the errno values.
constexpr ErrorCode kErrorFileNotFound = 2;
constexpr ErrorCode kErrorPathNotFound = 3;
constexpr ErrorCode kErrorTooManyOpenFiles = 4;
constexpr ErrorCode kErrorAccessDenied = 5;
constexpr ErrorCode kErrorInvalidHandle = 6;
constexpr ErrorCode kErrorNotEnoughMemory = 8;
constexpr ErrorCode kErrorGeneralFailure = 31;
constexpr ErrorCode kErrorNotSupported = 50;
constexpr ErrorCode kErrorDeviceNotAvailable = 55;
constexpr ErrorCode kErrorInvalidParameter = 87;
constexpr ErrorCode kErrorDiskFull = 112;
constexpr ErrorCode kErrorSeekOnDevice = 132;
constexpr ErrorCode kErrorBusy = 170;
constexpr ErrorCode kErrorFileTooLarge = 223;
constexpr ErrorCode kErrorPipeClosing = 232;
constexpr ErrorCode kErrorIoDevice = 1117;

ErrorCode WindowsErrorCode(int error) {
  switch (error) {
    case ENOENT:
      return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kErrorPathNotFound;
    case EMFILE:
    case ENFILE:
      return kErrorTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kErrorAccessDenied;
    case EBADF:
      return kErrorInvalidHandle;
    case ENOMEM:
      return kErrorNotEnoughMemory;
    case ENOTSUP:
      return kErrorNotSupported;
    case ENXIO:
    case ENODEV:
      return kErrorDeviceNotAvailable;
    case EEXIST:
      return kErrorFileExists;
    case EINVAL:
      return kErrorInvalidParameter;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kErrorDiskFull;
    case ESPIPE:
      return kErrorSeekOnDevice;
    case ETXTBSY:
      return kErrorSharingViolation;
    case EBUSY:
      return kErrorBusy;
    case EOVERFLOW:
      return kErrorFileTooLarge;
    case EPIPE:
      return kErrorPipeClosing;
    case EIO:
      return kErrorIoDevice;
    default:
      return kErrorGeneralFailure;
  }
}

// The error code of a failed open: as on Windows, a name whose directory is
// missing gives "path not found" rather than "file not found".
ErrorCode OpenErrorCode(const std::string& name, int error) {
  const std::size_t slash = name.rfind('/');
  if (error == ENOENT && slash != std::string::npos && slash != 0) {
    struct stat status {};
    const std::string directory = name.substr(0, slash);
    if (stat(directory.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
      return kErrorPathNotFound;
    }
  }
  return WindowsErrorCode(error);
}

// Closes a descriptor that a failed call leaves unused, and gives the error
// code of that call.
ErrorCode CloseAfterFailure(int descriptor) {
  const int error = errno;
  close(descriptor);
  return WindowsErrorCode(error);
}

// The first of the environment variables that is set and not empty.
std::string_view FirstSetVariable(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      return value;
    }
  }
  return {};
}

// The files that this process holds open for reading. Windows refuses to
// open such a file for writing (it is shared for reading only); so does this
// side, so that the output file can never empty the list it is read from.
struct OpenForReadingEntry {
  FileHandle handle;
  dev_t device;
  ino_t inode;
};
std::vector<OpenForReadingEntry> FilesOpenForReading;

bool IsOpenForReading(const struct stat& status) {
  for (const OpenForReadingEntry& entry : FilesOpenForReading) {
    if (entry.device == status.st_dev && entry.inode == status.st_ino) {
      return true;
    }
  }
  return false;
}

// Opens without waiting for the other end of a FIFO, then lets reads and
// writes block as usual; gives the file's status too.
ErrorCode OpenWithoutWaiting(const std::string& name, int flags, FileHandle& handle,
                             struct stat& status) {
  const int descriptor = open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
  if (descriptor < 0) {
    return OpenErrorCode(name, errno);
  }
  if (fstat(descriptor, &status) != 0) {
    return CloseAfterFailure(descriptor);
  }
  // O_NONBLOCK changes nothing for a regular file, the usual case: only
  // another kind of file has it taken off again.
  if (!S_ISREG(status.st_mode)) {
    const int statusFlags = fcntl(descriptor, F_GETFL);
    if (statusFlags < 0 || fcntl(descriptor, F_SETFL, statusFlags & ~O_NONBLOCK) < 0) {
      return CloseAfterFailure(descriptor);
    }
  }
  handle = descriptor;
  return kSuccess;
}

// The standard handles that were closed when the process started. Their
// descriptors are filled with /dev/null, so that no file opened later takes
// their place and receives text meant for the console.
bool StandardHandleMissing[3] = {};

// Waits until a descriptor that was left non-blocking by another program can
// take more bytes.
void WaitUntilWritable(int descriptor) {
  pollfd request{descriptor, POLLOUT, 0};
  poll(&request, 1, -1);
}

}  // namespace

void PrepareProcess() {
  // A write to a pipe without reader, or past the file-size limit, fails
  // with an error that the I/O check reports, instead of ending the process
  // with no word.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
  for (int descriptor = 0; descriptor < 3; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) < 0 && errno == EBADF) {
      StandardHandleMissing[descriptor] = true;
      open("/dev/null", O_RDWR);  // takes the lowest free descriptor: this one
    }
  }
}

std::string WindowsDirectory() {
  std::string directory(FirstSetVariable({"WINDIR"}));
  if (directory.empty()) {
    directory = YARB2DUNQ_DEFAULT_WINDOWS_DIRECTORY;
  }
  while (directory.size() > 1 && directory.back() == '/') {
    directory.pop_back();
  }
  return directory;
}

std::uint16_t SystemDefaultLanguageId() {
  return LanguageIdFromLocale(FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

std::string AnsiToConsole(std::string_view ansi) {
  // The locale does not change during a run; the check converts a line of
  // the list for each line it reports.
  static const ConsoleCodePage kConsole =
      CodePageFromLocale(FirstSetVariable({"LC_ALL", "LC_CTYPE", "LANG"}));
  return ConvertFromCp1251(ansi, kConsole);
}

bool RandomBytes(void* buffer, std::size_t size) {
  return getrandom(buffer, size, GRND_NONBLOCK) == static_cast<ssize_t>(size);
}

std::string PathToConsole(std::string_view path) { return std::string(path); }

ErrorCode ReadProfileString(std::string_view section, std::string_view key, const std::string& path,
                            std::string& value) {
  value.clear();
  FileHandle handle = -1;
  struct stat status {};
  if (const ErrorCode opened = OpenWithoutWaiting(path, O_RDONLY, handle, status);
      opened != kSuccess) {
    return opened;
  }
  // Line by line, as the Windows profile reader does, and only as far as the
  // section that holds the key: memory stays small whatever the file's size,
  // and a file that another program shrinks or rewrites meanwhile gives a
  // value or none. A device or a FIFO, which may never end, gives none.
  ProfileSearch search;
  search.section = section;
  search.key = key;
  ErrorCode result = kSuccess;
  static char buffer[64 * 1024];
  while (S_ISREG(status.st_mode) && !search.done) {
    std::size_t count = 0;
    result = ReadBytes(handle, buffer, sizeof buffer, count);
    if (result != kSuccess) {
      break;
    }
    if (count == 0) {
      EndProfile(search);  // the end of the file: its last line needs no line break
      break;
    }
    FeedProfile(search, std::string_view(buffer, count));
  }
  close(static_cast<int>(handle));
  if (result == kSuccess && search.valueCut) {
    result = kErrorMoreData;
  }
  if (result == kSuccess) {
    value = std::move(search.value);
  }
  return result;
}

std::string PathInAnyCase(const std::string& path) {
  struct stat status {};
  if (path.empty() || stat(path.c_str(), &status) == 0) {
    return path;
  }
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string_view name = std::string_view(path).substr(slash + 1);
  DIR* const entries = opendir(directory.c_str());
  if (entries == nullptr) {
    return path;
  }
  std::string taken;
  while (const dirent* entry = readdir(entries)) {
    const std::string_view candidate = entry->d_name;
    if (EqualsIgnoringAsciiCase(candidate, name) && (taken.empty() || candidate < taken)) {
      taken = candidate;
    }
  }
  closedir(entries);
  return taken.empty() ? path : path.substr(0, slash + 1) + taken;
}

std::string FullPath(const std::string& name) {
  if (name.empty() || name.front() == '/') {
    return name;
  }
  // A current directory deeper than a path can name has none.
  char* const directory = getcwd(nullptr, 0);
  if (directory == nullptr) {
    return name;
  }
  std::string path = directory;
  std::free(directory);
  if (path.back() != '/') {
    path += '/';
  }
  return path + name;
}

bool FileExists(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) {
    return false;
  }
  struct stat status {};
  if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return false;
  }
  // A DOS date holds the years 1980 to 2107 of local time. No time zone is
  // more than a day from UTC, so only a time within two days of either end
  // needs the local time, and the time zone's file that it reads.
  constexpr std::int64_t kFirstDosSecond = 315532800;   // 1980-01-01 00:00 UTC
  constexpr std::int64_t kPastDosSeconds = 4354819200;  // 2108-01-01 00:00 UTC
  constexpr std::int64_t kTwoDays = 2 * 24 * 60 * 60;
  const auto lastWrite = static_cast<std::int64_t>(status.st_mtime);
  if (lastWrite >= kFirstDosSecond + kTwoDays && lastWrite < kPastDosSeconds - kTwoDays) {
    return true;
  }
  if (lastWrite < kFirstDosSecond - kTwoDays || lastWrite >= kPastDosSeconds + kTwoDays) {
    return false;
  }
  struct tm local {};
  const time_t time = status.st_mtime;
  return localtime_r(&time, &local) != nullptr && local.tm_year >= 1980 - 1900 &&
         local.tm_year <= 2107 - 1900;
}

ErrorCode OpenForReading(const std::string& name, FileHandle& handle, std::uint64_t* size) {
  struct stat status {};
  const ErrorCode result = OpenWithoutWaiting(name, O_RDONLY, handle, status);
  if (result != kSuccess) {
    return result;
  }
  if (size != nullptr && S_ISREG(status.st_mode)) {
    *size = static_cast<std::uint64_t>(status.st_size);
  }
  FilesOpenForReading.push_back({handle, status.st_dev, status.st_ino});
  return kSuccess;
}

ErrorCode CreateForWriting(const std::string& name, FileHandle& handle) {
  FileHandle opened = -1;
  struct stat status {};
  const ErrorCode result = OpenWithoutWaiting(name, O_WRONLY | O_CREAT, opened, status);
  if (result != kSuccess) {
    return result;
  }
  const int descriptor = static_cast<int>(opened);
  if (IsOpenForReading(status)) {
    close(descriptor);
    return kErrorSharingViolation;
  }
  // Only a file with bytes in it is emptied: ext4 takes the truncation of a
  // file to nothing as a rewrite in place, and flushes it at close, a cost
  // that a new file need not pay.
  if (S_ISREG(status.st_mode) && status.st_size > 0 && ftruncate(descriptor, 0) != 0) {
    return CloseAfterFailure(descriptor);
  }
  handle = opened;
  return kSuccess;
}

bool NameTaken(const std::string& name) {
  struct stat status {};
  return lstat(name.c_str(), &status) == 0;
}

ErrorCode CreateNewForWriting(const std::string& name, FileHandle& handle) {
  const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return OpenErrorCode(name, errno);
  }
  handle = descriptor;
  return kSuccess;
}

ErrorCode MoveWithoutReplacing(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return kSuccess;
  }
  // A file system that cannot rename so (some network ones): a second name
  // for the file, which is never made over another, then the first one
  // removed.
  if (errno != EINVAL && errno != ENOSYS) {
    return WindowsErrorCode(errno);
  }
  if (link(from.c_str(), to.c_str()) != 0) {
    return WindowsErrorCode(errno);
  }
  unlink(from.c_str());
  return kSuccess;
}

ErrorCode RemoveFile(const std::string& name) {
  return unlink(name.c_str()) == 0 ? kSuccess : WindowsErrorCode(errno);
}

ErrorCode ReadBytes(FileHandle handle, char* buffer, std::size_t size, std::size_t& bytesRead) {
  for (;;) {
    const ssize_t count = read(static_cast<int>(handle), buffer, size);
    if (count >= 0) {
      bytesRead = static_cast<std::size_t>(count);
      return kSuccess;
    }
    if (errno != EINTR) {
      bytesRead = 0;
      return WindowsErrorCode(errno);
    }
  }
}

ErrorCode WriteBytes(FileHandle handle, std::string_view bytes, std::size_t& bytesWritten) {
  bytesWritten = 0;
  while (bytesWritten < bytes.size()) {
    const ssize_t count =
        write(static_cast<int>(handle), bytes.data() + bytesWritten, bytes.size() - bytesWritten);
    if (count > 0) {
      bytesWritten += static_cast<std::size_t>(count);
    } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      WaitUntilWritable(static_cast<int>(handle));
    } else if (count < 0 && errno != EINTR) {
      return WindowsErrorCode(errno);
    }
  }
  return kSuccess;
}

ErrorCode CloseFile(FileHandle handle) {
  std::erase_if(FilesOpenForReading,
                [handle](const OpenForReadingEntry& entry) { return entry.handle == handle; });
  // Linux releases the descriptor even when close reports EINTR.
  if (close(static_cast<int>(handle)) != 0 && errno != EINTR) {
    return WindowsErrorCode(errno);
  }
  return kSuccess;
}

void* AllocatePages(std::size_t bytes) {
  constexpr std::size_t kLargePageBytes = 2 * 1024 * 1024;
  if (bytes < kLargePageBytes) {
    // Mapped at once: every page of a table is written as it fills, and one
    // call maps them for less than a fault each.
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return pages == MAP_FAILED ? nullptr : pages;
  }
  // A large table is a walk of a cache line a name across megabytes, and
  // each name would miss the processor's address translations too: aligned
  // to 2 MiB and so marked, the system maps it in pages of that size where
  // it can, one fault each. (What it cannot, it maps as it is written.)
  void* mapped = mmap(nullptr, bytes + kLargePageBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) {
    return nullptr;
  }
  const auto start = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t aligned = (start + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
  // (A failed unmapping of the edges leaves address space unused, no more.)
  if (aligned != start) {
    munmap(mapped, aligned - start);
  }
  if (const std::uintptr_t after = start + kLargePageBytes - aligned; after != 0) {
    munmap(reinterpret_cast<void*>(aligned + bytes), after);
  }
  madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

// (A failed unmapping leaves the pages in use until the process ends: no
// data is lost, and nothing is to be done about it.)
void FreePages(void* pages, std::size_t bytes) { munmap(pages, bytes); }

// (A hand-over through a semaphore is an atomic operation, and a system
// call only when a thread must wait or be woken.)
bool SecondThreadPays() {
  cpu_set_t processors;
  return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
}

struct Worker {
  void (*job)(void* context);
  void* context;
  sem_t wake;
  sem_t done;
  bool stopping;
  pthread_t thread;
};

namespace {

// A thread's stack is memory that the data limit counts: a job that makes
// a system call or two needs little.
constexpr std::size_t kWorkerStackBytes = 256 * 1024;

void WaitOn(sem_t& semaphore) {
  while (sem_wait(&semaphore) != 0 && errno == EINTR) {
  }
}

void* RunWorker(void* argument) {
  Worker& worker = *static_cast<Worker*>(argument);
  for (;;) {
    WaitOn(worker.wake);
    if (worker.stopping) {
      return nullptr;
    }
    worker.job(worker.context);
    sem_post(&worker.done);
  }
}

}  // namespace

Worker* StartWorker(void (*job)(void* context), void* context) {
  // Not from operator new, whose new-handler would give up the memory kept
  // for the error report when memory is short: a worker that cannot be had
  // only means that the text is written in turn.
  void* const memory = std::malloc(sizeof(Worker));
  if (memory == nullptr) {
    return nullptr;
  }
  auto* const worker = new (memory) Worker{job, context, {}, {}, false, {}};
  pthread_attr_t attributes;
  int result = pthread_attr_init(&attributes);
  if (result == 0) {
    // Refused, it leaves the default size.
    pthread_attr_setstacksize(&attributes, kWorkerStackBytes);
    sem_init(&worker->wake, 0, 0);
    sem_init(&worker->done, 0, 0);
    result = pthread_create(&worker->thread, &attributes, RunWorker, worker);
    pthread_attr_destroy(&attributes);
    if (result != 0) {
      sem_destroy(&worker->wake);
      sem_destroy(&worker->done);
    }
  }
  if (result != 0) {
    std::free(worker);
    return nullptr;
  }
  return worker;
}

void WakeWorker(Worker& worker) { sem_post(&worker.wake); }

void WaitForWorker(Worker& worker) { WaitOn(worker.done); }

void StopWorker(Worker* worker) {
  worker->stopping = true;
  sem_post(&worker->wake);
  pthread_join(worker->thread, nullptr);
  sem_destroy(&worker->wake);
  sem_destroy(&worker->done);
  std::free(worker);
}

FileHandle StandardOutput() { return STDOUT_FILENO; }

FileHandle StandardError() { return STDERR_FILENO; }

HandleType TypeOfHandle(FileHandle handle) {
  if (handle >= 0 && handle < 3 && StandardHandleMissing[handle]) {
    return HandleType::kUnknown;
  }
  struct stat status {};
  if (fstat(static_cast<int>(handle), &status) != 0) {
    return HandleType::kUnknown;
  }
  return S_ISCHR(status.st_mode) ? HandleType::kCharacter : HandleType::kOther;
}

bool IsPipe(FileHandle handle) {
  struct stat status {};
  return fstat(static_cast<int>(handle), &status) == 0 &&
         (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

bool ReaderHasGone(ErrorCode code) { return code == kErrorPipeClosing; }

bool PipeHasNoReader(FileHandle handle) {
  // A pipe's writing end polls as an error once no reader is left; a
  // socket's as hung up.
  pollfd output{static_cast<int>(handle), 0, 0};
  return poll(&output, 1, 0) == 1 && (output.revents & (POLLERR | POLLHUP)) != 0;
}

std::string_view ModuleName() {
  // The file itself, as Windows names the module, whatever name started it.
  static char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
    return program_invocation_short_name;
  }
  const std::string_view name(path, static_cast<std::size_t>(length));
  return name.substr(name.rfind('/') + 1);
}

std::uint32_t CodeOffset(const void* codeAddress) {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(codeAddress) -
                                    reinterpret_cast<std::uintptr_t>(&__ehdr_start));
}

void EndProcess(int exitCode) { _exit(exitCode); }

}  // namespace platform
