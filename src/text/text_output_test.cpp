// The gathered output on real files: what goes out when, and that every
// byte goes out once, in order.
#include "text/text_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "scratch_directory.h"

namespace {

// `size` bytes that show where each one belongs.
std::string Numbered(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; i < size; ++i) {
    text += static_cast<char>('a' + i % 26);
  }
  return text;
}

TEST(WriteOutWhenDue, WritesWholePagesToAFileAndKeepsTheRest) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "out.lst").string();
  TextOutput output;
  ASSERT_EQ(platform::CreateForWriting(name, output.handle), platform::kSuccess);
  output.blockSize = 10000;
  const std::string text = Numbered(3 * kWritePageBytes + 57);

  // Below a block, nothing is due.
  ASSERT_EQ(WriteText(output, text.substr(0, 9999)), platform::kSuccess);
  EXPECT_EQ(std::filesystem::file_size(name), 0U);
  // A full block: its whole pages go out, the rest waits.
  ASSERT_EQ(WriteText(output, text.substr(9999)), platform::kSuccess);
  EXPECT_EQ(std::filesystem::file_size(name), 3 * kWritePageBytes);
  EXPECT_EQ(output.used, 57U);
  // Closing writes the rest, after what went before.
  ASSERT_EQ(CloseOutput(output), platform::kSuccess);
  EXPECT_EQ(ReadAll(name), text);
}

TEST(WriteOutWhenDue, GivesAConsoleEverythingAtOnce) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "console").string();
  TextOutput output;
  ASSERT_EQ(platform::CreateForWriting(name, output.handle), platform::kSuccess);
  output.type = platform::HandleType::kCharacter;
  ASSERT_EQ(WriteLine(output, "Yarb.Ini Found..."), platform::kSuccess);
  EXPECT_EQ(output.used, 0U);
  ASSERT_EQ(CloseOutput(output), platform::kSuccess);
  EXPECT_EQ(ReadAll(name), "Yarb.Ini Found...\r\n");
}

// Each way that a file's due text goes out: in turn (false), and on a
// second thread while more is gathered (true), whether or not a second
// thread pays on this machine.
class WriteOutWays : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
#ifdef _WIN32
    if (GetParam()) {
      GTEST_SKIP() << "the Windows programs write in turn: they start no thread";
    }
#endif
  }

  void Open(TextOutput& output, const std::string& name) {
    ASSERT_EQ(platform::CreateForWriting(name, output.handle), platform::kSuccess);
    output.blockSize = 10000;
    if (GetParam()) {
      ASSERT_TRUE(StartWritingBehind(output));
    }
  }

  // The text in pieces of the given sizes, in turn.
  static std::vector<std::string> Pieces(const std::string& text,
                                         std::initializer_list<std::size_t> sizes) {
    std::vector<std::string> pieces;
    for (std::size_t at = 0, i = 0; at < text.size(); at += pieces.back().size(), ++i) {
      pieces.push_back(text.substr(at, sizes.begin()[i % sizes.size()]));
    }
    return pieces;
  }
};

TEST_P(WriteOutWays, WritesEveryByteOnceInOrder) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "out.lst").string();
  const std::string text = Numbered(300000);
  TextOutput output;
  Open(output, name);
  // Below a page, across pages and blocks, and longer than a block, which
  // goes straight to the file.
  for (const std::string& piece : Pieces(text, {1, 4095, 9999, 2, 30000, 123, 4096, 7777, 10000})) {
    ASSERT_EQ(WriteText(output, piece), platform::kSuccess);
  }
  ASSERT_EQ(CloseOutput(output), platform::kSuccess);
  EXPECT_EQ(output.worker, nullptr);
  EXPECT_TRUE(ReadAll(name) == text);
}

#ifndef _WIN32
constexpr platform::ErrorCode kDiskFull = 112;  // what a file that cannot grow gives

// The file-size limit of the process, lowered to `bytes` for as long as it
// lives. A write past it fails (with EFBIG, as the program has it: the
// signal that Linux sends first is ignored as the program ignores it).
struct FileSizeLimit {
  rlimit before{};

  explicit FileSizeLimit(std::size_t bytes) {
    platform::PrepareProcess();
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  void Lift() { EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0); }
  ~FileSizeLimit() { Lift(); }
};

// Writes the pieces until one fails, then, if none did, finishes writing.
// Gives what failed, and how many pieces went in.
platform::ErrorCode WriteUntilFailure(TextOutput& output, const std::vector<std::string>& pieces,
                                      std::size_t& piece) {
  platform::ErrorCode result = platform::kSuccess;
  for (piece = 0; piece < pieces.size() && result == platform::kSuccess;) {
    result = WriteText(output, pieces[piece++]);
  }
  return result == platform::kSuccess ? FinishWriting(output) : result;
}

// A write of gathered text that fails part way, at the file-size limit,
// fails the write-out that was due or, on the second thread, the next one.
// Once the file may grow again, writing out again goes on from the failed
// write's last byte: nothing lost, nothing twice.
TEST_P(WriteOutWays, GoesOnAfterAFailedWriteFromWhereItStopped) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "out.lst").string();
  const std::string text = Numbered(300000);
  const std::size_t limit = 5 * kWritePageBytes + 100;
  FileSizeLimit fileSizeLimit(limit);

  TextOutput output;
  Open(output, name);
  const std::vector<std::string> pieces = Pieces(text, {1, 4095, 9999, 2, 3000, 123, 4096, 7777});
  std::size_t piece = 0;
  EXPECT_EQ(WriteUntilFailure(output, pieces, piece), kDiskFull);
  EXPECT_EQ(std::filesystem::file_size(name), limit);

  fileSizeLimit.Lift();
  ASSERT_EQ(WriteOut(output), platform::kSuccess);
  for (; piece < pieces.size(); ++piece) {
    ASSERT_EQ(WriteText(output, pieces[piece]), platform::kSuccess);
  }
  ASSERT_EQ(CloseOutput(output), platform::kSuccess);
  EXPECT_TRUE(ReadAll(name) == text);
}

// The file fails part way through its last block or through the text
// gathered after it. In turn the write-out that was due says so; behind,
// the one that finishes the file. Nothing is written after the failure,
// not even when the output is let go with text still gathered: the file
// holds the same bytes both ways.
TEST_P(WriteOutWays, FailsTheLastWritesAndWritesNothingAfterThem) {
  const std::string text = Numbered(12000);  // a block of two pages, and the rest
  for (const std::size_t limit : {kWritePageBytes + 1000, 2 * kWritePageBytes + 1000}) {
    SCOPED_TRACE(limit);
    const ScratchDirectory scratch;
    const std::string name = (scratch.path / "out.lst").string();
    {
      FileSizeLimit fileSizeLimit(limit);
      TextOutput output;
      Open(output, name);
      std::size_t piece = 0;
      EXPECT_EQ(WriteUntilFailure(output, Pieces(text, {3000}), piece), kDiskFull);
      fileSizeLimit.Lift();
    }
    EXPECT_TRUE(ReadAll(name) == text.substr(0, limit));
  }
}

// A piece as long as a block goes straight to the file after the gathered
// text: when writing that out fails, so does the piece, which is not
// written ahead of it.
TEST_P(WriteOutWays, FailsALongPieceWhenTheTextBeforeItFails) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "out.lst").string();
  const std::string text = Numbered(25000);
  FileSizeLimit fileSizeLimit(1000);
  TextOutput output;
  Open(output, name);
  ASSERT_EQ(WriteText(output, std::string_view(text).substr(0, 5000)), platform::kSuccess);
  EXPECT_EQ(WriteText(output, std::string_view(text).substr(5000)), kDiskFull);
  EXPECT_TRUE(ReadAll(name) == text.substr(0, 1000));
}
#endif

INSTANTIATE_TEST_SUITE_P(InTurnAndBehind, WriteOutWays, testing::Bool());

}  // namespace
