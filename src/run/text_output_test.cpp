// The gathered output on real files: what goes out when, and that every
// byte goes out once, in order.
#include "run/text_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

}  // namespace
