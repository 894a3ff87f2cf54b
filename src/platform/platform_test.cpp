// The platform interface on real files. The same tests run on Linux and,
// under Wine, on Windows: the two sides must agree.
#include "platform/platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/profile_corpus.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// Sets a file's last-write time. The run-time of the 32-bit Windows program
// sets file times through a 32-bit time_t, which ends in 2038: on Windows
// the test asks the system itself.
void SetLastWriteTime(const std::string& path, std::chrono::sys_seconds time) {
#ifdef _WIN32
  // A FILETIME counts 100 ns from 1601-01-01.
  constexpr std::int64_t kSeconds1601To1970 = 11644473600;
  const auto ticks =
      static_cast<std::uint64_t>(time.time_since_epoch().count() + kSeconds1601To1970) * 10000000;
  const FILETIME lastWrite{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  const HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE) << path;
  EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &lastWrite)) << path;
  CloseHandle(file);
#else
  fs::last_write_time(path, std::chrono::file_clock::from_sys(time));
#endif
}

TEST(ReadProfileString, ReadsTheValueAsTheWindowsProfileReaderDoes) {
  const ScratchDirectory scratch;
  int index = 0;
  for (const ProfileCase& testCase : kProfileCorpus) {
    const std::string path = scratch.Write(std::to_string(index++) + ".ini", testCase.content);
    std::string value;
    platform::ReadProfileString("Server", "List File", path, value);
    EXPECT_EQ(value, testCase.value) << testCase.content;
  }
}

// The Linux reader reads the file 64 KiB at a time: a line break, or a
// CR alone, on either side of that edge changes nothing.
TEST(ReadProfileString, FindsTheValueAcrossTheReadBuffersEdge) {
  const ScratchDirectory scratch;
  constexpr std::size_t kEdge = 64 * 1024;
  for (const std::string_view sectionEnd : {"\r", "\n", "\r\n"}) {
    for (std::size_t lineFeedAt = kEdge - 3; lineFeedAt <= kEdge + 1; ++lineFeedAt) {
      // A filler line whose line feed is byte `lineFeedAt` of the file.
      std::string content = "[Server]" + std::string(sectionEnd) + "Filler=";
      content += std::string(lineFeedAt - content.size(), 'f') + "\n";
      content += "List File=list.lst\r\n";
      const std::string path = scratch.Write("edge.ini", content);
      std::string value;
      EXPECT_EQ(platform::ReadProfileString("Server", "List File", path, value),
                platform::kSuccess);
      EXPECT_EQ(value, "list.lst")
          << "line feed at " << lineFeedAt << ", section line ended by " << sectionEnd.size();
    }
  }
}

// A settings file that cannot be opened, or whose value is longer than any
// file name, says so: such a value is never taken cut to another name.
TEST(ReadProfileString, SaysWhyItGivesNoValue) {
  const ScratchDirectory scratch;
  const std::string longValue = "[Server]\r\nList File=" + std::string(100000, 'n') + "\r\n";
  const struct {
    std::string path;
    platform::ErrorCode result;
  } cases[] = {
      {scratch.Write("long.ini", longValue), platform::kErrorMoreData},
      {scratch.Write("plain.ini", "[Server]\r\nList File=a.lst\r\n"), platform::kSuccess},
      {scratch.Write("none.ini", "[Server]\r\n"), platform::kSuccess},
      {scratch.Write("x.ini", "") + ".missing", 2},
  };
  for (const auto& testCase : cases) {
    std::string value = "before";
    EXPECT_EQ(platform::ReadProfileString("Server", "List File", testCase.path, value),
              testCase.result)
        << testCase.path;
    EXPECT_EQ(value, testCase.result == platform::kSuccess && testCase.path.ends_with("plain.ini")
                         ? "a.lst"
                         : "")
        << testCase.path;
  }
}

TEST(FileExists, IsTrueForFilesWithADosDateOnly) {
  using std::chrono::year;
  const ScratchDirectory scratch;
  const struct {
    std::string_view name;
    int lastWriteYear;  // 0: now
    bool exists;
  } cases[] = {
      {"now.lst", 0, true},
      {"1979.lst", 1979, false},
      {"1980.lst", 1980, true},
      {"2107.lst", 2107, true},
  };
  for (const auto& testCase : cases) {
    const std::string path = scratch.Write(std::string(testCase.name), "FT>.a>b>\r\n");
    if (testCase.lastWriteYear != 0) {
      SetLastWriteTime(path, std::chrono::sys_days(year(testCase.lastWriteYear) / 6 / 15));
    }
    EXPECT_EQ(platform::FileExists(path), testCase.exists) << testCase.name;
  }
  fs::create_directory(scratch.path / "directory.lst");
  EXPECT_FALSE(platform::FileExists((scratch.path / "directory.lst").string()));
  EXPECT_FALSE(platform::FileExists((scratch.path / "missing.lst").string()));
  EXPECT_FALSE(platform::FileExists((scratch.path / "missing" / "a.lst").string()));
  EXPECT_FALSE(platform::FileExists(""));
}

#ifndef _WIN32
// The years of a DOS date are those of local time: near either end, the
// time zone decides. The time zones a day and more from UTC; POSIX gives
// their offsets west of UTC.
TEST(FileExists, TakesTheYearsOfTheLocalTimeNearTheirEnds) {
  using std::chrono::hours;
  using std::chrono::sys_days;
  using std::chrono::year;
  const ScratchDirectory scratch;
  const struct {
    const char* zone;
    std::chrono::sys_seconds lastWrite;
    bool exists;
  } cases[] = {
      {"UTC-14", sys_days(year(1979) / 12 / 31) + hours(12), true},  // 02:00 in 1980
      {"UTC", sys_days(year(1979) / 12 / 31) + hours(12), false},
      {"UTC+12", sys_days(year(1980) / 1 / 1) + hours(6), false},  // 18:00 in 1979
      {"UTC+12", sys_days(year(2108) / 1 / 1) + hours(6), true},   // 18:00 in 2107
      {"UTC", sys_days(year(2108) / 1 / 1) + hours(6), false},
      {"UTC-14", sys_days(year(2107) / 12 / 31) + hours(12), false},  // 02:00 in 2108
  };
  const char* const zoneBefore = std::getenv("TZ");
  const std::string savedZone = zoneBefore == nullptr ? "" : zoneBefore;
  const std::string path = scratch.Write("list.lst", "FT>.a>b>\r\n");
  for (const auto& testCase : cases) {
    setenv("TZ", testCase.zone, 1);
    tzset();
    SetLastWriteTime(path, testCase.lastWrite);
    EXPECT_EQ(platform::FileExists(path), testCase.exists)
        << testCase.zone << " " << testCase.lastWrite.time_since_epoch().count();
  }
  if (zoneBefore == nullptr) {
    unsetenv("TZ");
  } else {
    setenv("TZ", savedZone.c_str(), 1);
  }
  tzset();
}
#endif

// The size of a disk file comes with its opening; that of anything else
// is left as it was.
TEST(TextFiles, OpenWithTheirSize) {
  const ScratchDirectory scratch;
  const std::string list = scratch.Write("list.lst", "CS>a>C:\\b>c>\r\n");
  platform::FileHandle handle = -1;
  std::uint64_t size = 7;
  ASSERT_EQ(platform::OpenForReading(list, handle, &size), platform::kSuccess);
  EXPECT_EQ(size, 14U);
  EXPECT_EQ(platform::CloseFile(handle), platform::kSuccess);
#ifndef _WIN32
  size = 7;
  ASSERT_EQ(platform::OpenForReading("/dev/null", handle, &size), platform::kSuccess);
  EXPECT_EQ(size, 7U);
  EXPECT_EQ(platform::CloseFile(handle), platform::kSuccess);
#endif
}

// A file written beside and renamed: never over anything that has the
// name, file or folder, and a new file only where none is.
TEST(TextFiles, NeverWriteOverAFileOnTheWayToItsName) {
  const ScratchDirectory scratch;
  const std::string taken = scratch.Write("taken.lst", "kept");
  const std::string partial = scratch.Write("new.lst.partial", "written");
  const std::string folder = (scratch.path / "folder").string();
  const std::string fresh = (scratch.path / "new.lst").string();
  fs::create_directory(folder);
  EXPECT_TRUE(platform::NameTaken(taken));
  EXPECT_TRUE(platform::NameTaken(folder));
  EXPECT_FALSE(platform::NameTaken(fresh));
  platform::FileHandle handle = -1;
  EXPECT_EQ(platform::CreateNewForWriting(taken, handle), platform::kErrorFileExists);
  EXPECT_NE(platform::MoveWithoutReplacing(partial, taken), platform::kSuccess);
  EXPECT_NE(platform::MoveWithoutReplacing(partial, folder), platform::kSuccess);
  EXPECT_EQ(ReadAll(taken), "kept");
  ASSERT_EQ(platform::MoveWithoutReplacing(partial, fresh), platform::kSuccess);
  EXPECT_FALSE(platform::NameTaken(partial));
  EXPECT_TRUE(platform::NameTaken(fresh));
  EXPECT_EQ(platform::RemoveFile(fresh), platform::kSuccess);
  EXPECT_FALSE(platform::NameTaken(fresh));
}

#ifndef _WIN32
// A pipe or a socket tells that its reader has gone before a write fails;
// a file never has.
TEST(PipeHasNoReader, IsTrueOnceTheReadingEndIsClosed) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  int socketEnds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, socketEnds), 0);
  for (const int* ends : {pipeEnds, socketEnds}) {
    EXPECT_FALSE(platform::PipeHasNoReader(ends[1]));
    close(ends[0]);
    EXPECT_TRUE(platform::PipeHasNoReader(ends[1]));
    close(ends[1]);
  }
  const ScratchDirectory scratch;
  platform::FileHandle file = -1;
  ASSERT_EQ(platform::CreateForWriting((scratch.path / "out").string(), file), platform::kSuccess);
  EXPECT_FALSE(platform::PipeHasNoReader(file));
  EXPECT_EQ(platform::CloseFile(file), platform::kSuccess);
}
#endif

TEST(TextFiles, GiveTheWindowsErrorCodes) {
  const ScratchDirectory scratch;
  platform::FileHandle handle = -1;
  EXPECT_EQ(platform::OpenForReading((scratch.path / "missing.lst").string(), handle), 2U);
  EXPECT_EQ(platform::OpenForReading((scratch.path / "missing" / "a.lst").string(), handle), 3U);
  // A name whose only separator is its first byte: its folder, the root,
  // is there.
  const std::string atTheRoot = "/" + scratch.path.filename().string() + ".lst";
  ASSERT_FALSE(fs::exists(atTheRoot));
  EXPECT_EQ(platform::OpenForReading(atTheRoot, handle), 2U);
  EXPECT_EQ(platform::OpenForReading(atTheRoot + "/a.lst", handle), 3U);
  fs::create_directory(scratch.path / "directory");
  EXPECT_EQ(platform::CreateForWriting((scratch.path / "directory").string(), handle), 5U);
}

TEST(TextFiles, NeverEmptyAFileThatIsOpenForReading) {
  const ScratchDirectory scratch;
  const std::string list = scratch.Write("list.lst", "CS>a>C:\\b>c>\r\n");
  platform::FileHandle reading = -1;
  ASSERT_EQ(platform::OpenForReading(list, reading), platform::kSuccess);
  platform::FileHandle writing = -1;
  EXPECT_EQ(platform::CreateForWriting(list, writing), platform::kErrorSharingViolation);
  EXPECT_EQ(ReadAll(list), "CS>a>C:\\b>c>\r\n");
  EXPECT_EQ(platform::CloseFile(reading), platform::kSuccess);

  // Once it is closed, it can be created anew.
  ASSERT_EQ(platform::CreateForWriting(list, writing), platform::kSuccess);
  EXPECT_EQ(platform::CloseFile(writing), platform::kSuccess);
  EXPECT_EQ(ReadAll(list), "");
}

TEST(TextFiles, WriteAndReadBackEveryByte) {
  const ScratchDirectory scratch;
  std::string bytes;
  for (int value = 0; value < 256; ++value) {
    bytes += static_cast<char>(value);
  }
  const std::string name = (scratch.path / "bytes.lst").string();
  platform::FileHandle handle = -1;
  ASSERT_EQ(platform::CreateForWriting(name, handle), platform::kSuccess);
  std::size_t written = 0;
  EXPECT_EQ(platform::WriteBytes(handle, bytes, written), platform::kSuccess);
  EXPECT_EQ(written, bytes.size());
  EXPECT_EQ(platform::CloseFile(handle), platform::kSuccess);

  ASSERT_EQ(platform::OpenForReading(name, handle), platform::kSuccess);
  std::string readBack(512, '\0');
  std::size_t count = 0;
  EXPECT_EQ(platform::ReadBytes(handle, readBack.data(), readBack.size(), count),
            platform::kSuccess);
  readBack.resize(count);
  EXPECT_EQ(readBack, bytes);
  EXPECT_EQ(platform::ReadBytes(handle, readBack.data(), readBack.size(), count),
            platform::kSuccess);
  EXPECT_EQ(count, 0U);
  EXPECT_EQ(platform::CloseFile(handle), platform::kSuccess);
}

TEST(Pages, ComeZeroedEvenWhereFreedPagesWereWritten) {
  // The name tables take fresh pages as empty buckets. The second round may
  // be given the first round's pages again, written all over.
  constexpr std::size_t kBytes = 3 * platform::kPageBytes;
  for (int round = 0; round < 2; ++round) {
    auto* pages = static_cast<unsigned char*>(platform::AllocatePages(kBytes));
    ASSERT_NE(pages, nullptr);
    for (std::size_t i = 0; i < kBytes; ++i) {
      ASSERT_EQ(pages[i], 0) << "round " << round << ", byte " << i;
    }
    std::memset(pages, 0xA5, kBytes);
    platform::FreePages(pages, kBytes);
  }
}

// A second thread pays where the process may run on two processors: held
// to one (as `taskset -c 0` does), the output is written in turn. The
// Windows programs always write in turn.
TEST(SecondThreadPays, OnlyWhereTheProcessMayRunOnTwoProcessors) {
#ifdef _WIN32
  EXPECT_FALSE(platform::SecondThreadPays());
#else
  cpu_set_t allowed;
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  std::size_t first = 0;
  while (!CPU_ISSET(first, &allowed)) {
    ++first;
  }
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const bool paysOnOne = platform::SecondThreadPays();
  ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_FALSE(paysOnOne);
  if (CPU_COUNT(&allowed) < 2) {
    GTEST_SKIP() << "this process may run on one processor only";
  }
  EXPECT_TRUE(platform::SecondThreadPays());
#endif
}

}  // namespace
