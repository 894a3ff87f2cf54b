// The gathered output on real files: what goes out when, and that every
// byte goes out once, in order.
#include "text/text_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <signal.h>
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
// second thread while more is gathered (true).
class WriteOutWays : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !platform::SecondThreadPays()) {
      GTEST_SKIP() << "no second thread here: text is written in turn";
    }
  }

  void Open(TextOutput& output, const std::string& name) {
    ASSERT_EQ(platform::CreateForWriting(name, output.handle), platform::kSuccess);
    output.blockSize = 10000;
    if (GetParam()) {
      WriteBehind(output);
      ASSERT_NE(output.worker, nullptr);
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
// A write of gathered text that fails part way, at the file-size limit,
// fails the write-out that was due or, on the second thread, the next one
// or the close. Once the file may grow again, writing out again goes on
// from the failed write's last byte: nothing lost, nothing twice.
TEST_P(WriteOutWays, GoesOnAfterAFailedWriteFromWhereItStopped) {
  const ScratchDirectory scratch;
  const std::string name = (scratch.path / "out.lst").string();
  const std::string text = Numbered(300000);
  const auto ignored = signal(SIGXFSZ, SIG_IGN);
  rlimit limits{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limits), 0);
  rlimit limited = limits;
  limited.rlim_cur = 5 * kWritePageBytes + 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

  TextOutput output;
  Open(output, name);
  const std::vector<std::string> pieces = Pieces(text, {1, 4095, 9999, 2, 3000, 123, 4096, 7777});
  std::size_t piece = 0;
  platform::ErrorCode result = platform::kSuccess;
  while (piece < pieces.size() && result == platform::kSuccess) {
    result = WriteText(output, pieces[piece++]);
  }
  if (result == platform::kSuccess) {
    result = CloseOutput(output);
  }
  constexpr platform::ErrorCode kDiskFull = 112;  // what a file that cannot grow gives
  EXPECT_EQ(result, kDiskFull);
  EXPECT_EQ(std::filesystem::file_size(name), limited.rlim_cur);

  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limits), 0);
  signal(SIGXFSZ, ignored);
  ASSERT_EQ(WriteOut(output), platform::kSuccess);
  for (; piece < pieces.size(); ++piece) {
    ASSERT_EQ(WriteText(output, pieces[piece]), platform::kSuccess);
  }
  ASSERT_EQ(CloseOutput(output), platform::kSuccess);
  EXPECT_TRUE(ReadAll(name) == text);
}
#endif

INSTANTIATE_TEST_SUITE_P(InTurnAndBehind, WriteOutWays, testing::Bool());

}  // namespace
