#include "platform/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(KindsOfBytes, AreFoundAtEveryPlaceOfTextsOfEveryLength) {
  // Each byte of interest at each place of texts of 1 to 24 bytes, among
  // letters: the eight-byte steps, the overlapping last step and the short
  // text each see it.
  const struct {
    char byte;
    bool control;
    bool high;
    bool from7F;
  } cases[] = {
      {'a', false, false, false},   {' ', false, false, false},  {'~', false, false, false},
      {'\x1F', true, false, false}, {'\0', true, false, false},  {'\x7F', true, false, true},
      {'\x80', false, true, true},  {'\xFF', false, true, true}, {'\xC0', false, true, true},
  };
  for (const auto& testCase : cases) {
    for (std::size_t size = 1; size <= 24; ++size) {
      for (std::size_t at = 0; at < size; ++at) {
        std::string text(size, 'x');
        text[at] = testCase.byte;
        const KindsOfBytes kinds = KindsOfBytesIn(text);
        EXPECT_EQ(kinds.control, testCase.control)
            << int{testCase.byte} << " " << size << " " << at;
        EXPECT_EQ(kinds.high, testCase.high) << int{testCase.byte} << " " << size << " " << at;
        EXPECT_EQ(HasByteFrom7F(text), testCase.from7F)
            << int{testCase.byte} << " " << size << " " << at;
        EXPECT_EQ(IsAscii(text), !testCase.high) << int{testCase.byte} << " " << size << " " << at;
      }
    }
  }
  EXPECT_FALSE(KindsOfBytesIn("").control || KindsOfBytesIn("").high || HasByteFrom7F(""));
  EXPECT_TRUE(IsAscii(""));
}

}  // namespace
