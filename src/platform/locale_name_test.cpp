/*
 * Table-driven tests of the locale parsers: each row pairs a locale name with the expected
 * language identifier or code page, and a mismatch is reported with the locale that caused it.
 */
#include "platform/locale_name.h"

#include <gtest/gtest.h>

namespace {

// Codeset and modifier never change the language; "rus" and "be_BY" are not Russian, as only the
// exact language "ru" matches.
TEST(LanguageIdFromLocale, RussianOnlyForRussiaOrNoTerritory) {
  const struct {
    std::string_view locale;
    std::uint16_t languageId;
  } cases[] = {
      {"ru_RU.UTF-8", 0x0419},
      {"ru_RU", 0x0419},
      {"ru", 0x0419},
      {"ru.CP866", 0x0419},
      {"ru_RU@euro", 0x0419},
      {"ru_MD.UTF-8", 0x0819},
      {"ru_UA.UTF-8", 0x0019},
      {"en_US.UTF-8", 0x0409},
      {"C", 0x0409},
      {"POSIX", 0x0409},
      {"", 0x0409},
      {"rus", 0x0409},
      {"be_BY.UTF-8", 0x0409},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(LanguageIdFromLocale(testCase.locale), testCase.languageId) << testCase.locale;
  }
}

// Only spellings of CP866, IBM866 and KOI8-R pick their code page; "CP1251", a missing codeset and
// an empty name give UTF-8.
TEST(CodePageFromLocale, ReadsTheCodeset) {
  const struct {
    std::string_view locale;
    ConsoleCodePage codePage;
  } cases[] = {
      {"ru_RU.CP866", ConsoleCodePage::kCp866},
      {"ru_RU.cp-866", ConsoleCodePage::kCp866},
      {"ru_RU.IBM866", ConsoleCodePage::kCp866},
      {"ru_RU.KOI8-R", ConsoleCodePage::kKoi8R},
      {"ru_RU.koi8_r@x", ConsoleCodePage::kKoi8R},
      {"ru_RU.UTF-8", ConsoleCodePage::kUtf8},
      {"ru_RU", ConsoleCodePage::kUtf8},
      {"ru_RU.CP1251", ConsoleCodePage::kUtf8},
      {"", ConsoleCodePage::kUtf8},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(CodePageFromLocale(testCase.locale), testCase.codePage) << testCase.locale;
  }
}

}  // namespace
