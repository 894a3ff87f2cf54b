/*
 * Checks ConvertFromCp1251 against fixed byte strings: one code page 1251 sample in each console
 * code page, bytes below 0x80 unchanged for every target, and bytes with no character in source or
 * target turned into '?'.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

// "Фреймы Ёё №" in code page 1251.
constexpr std::string_view kCp1251Sample = "\xD4\xF0\xE5\xE9\xEC\xFB \xA8\xB8 \xB9";

TEST(ConvertFromCp1251, GivesTheSameCharactersInEachCodePage) {
  EXPECT_EQ(ConvertFromCp1251(kCp1251Sample, ConsoleCodePage::kUtf8), "Фреймы Ёё №");
  EXPECT_EQ(ConvertFromCp1251(kCp1251Sample, ConsoleCodePage::kCp866),
            "\x94\xE0\xA5\xA9\xAC\xEB \xF0\xF1 \xFC");
  // The sample's last character has no KOI8-R byte, so it comes out as '?'.
  EXPECT_EQ(ConvertFromCp1251(kCp1251Sample, ConsoleCodePage::kKoi8R),
            "\xE6\xD2\xC5\xCA\xCD\xD9 \xB3\xA3 ?");
}

TEST(ConvertFromCp1251, KeepsAsciiAndControlBytes) {
  // The length 12 keeps the embedded '\0' and the 0x7F after it; built from the literal alone, the
  // string would stop at the '\0'.
  const std::string ascii("Yarb.Lst\r\n\0\x7F", 12);
  for (const auto target :
       {ConsoleCodePage::kUtf8, ConsoleCodePage::kCp866, ConsoleCodePage::kKoi8R}) {
    EXPECT_EQ(ConvertFromCp1251(ascii, target), ascii);
  }
}

TEST(ConvertFromCp1251, MarksBytesWithoutACharacter) {
  // 0x98 is no character in code page 1251; the euro sign is none in 866.
  EXPECT_EQ(ConvertFromCp1251("\x98", ConsoleCodePage::kUtf8), "?");
  EXPECT_EQ(ConvertFromCp1251("\x88", ConsoleCodePage::kUtf8), "€");
  EXPECT_EQ(ConvertFromCp1251("\x88", ConsoleCodePage::kCp866), "?");
}

}  // namespace
