/*
 * Reads a POSIX locale name by cutting it at its separators with UpTo: the part before '.' or '@'
 * picks a Windows language identifier, and the part between '.' and '@' picks a console code page.
 */
#include "platform/locale_name.h"

#include <string>

#include "platform/ascii.h"

namespace {

// The part of the name before the first of `stops`, or all of it.
std::string_view UpTo(std::string_view name, std::string_view stops) {
  // find_first_of gives npos when no stop is present, and substr(0, npos) keeps the whole name.
  return name.substr(0, name.find_first_of(stops));
}

}  // namespace

std::uint16_t LanguageIdFromLocale(std::string_view localeName) {
  constexpr std::uint16_t kEnglishUnitedStates = 0x0409;
  constexpr std::uint16_t kRussianRussia = 0x0419;
  constexpr std::uint16_t kRussianMoldova = 0x0819;
  constexpr std::uint16_t kRussianNeutral = 0x0019;

  const std::string_view languageAndTerritory = UpTo(localeName, ".@");
  const std::string_view language = UpTo(languageAndTerritory, "_");
  if (!EqualsIgnoringAsciiCase(language, "ru")) {
    return kEnglishUnitedStates;
  }
  // A name with no '_', as "ru" or "ru.CP866", counts as Russia.
  if (language.size() == languageAndTerritory.size()) {
    return kRussianRussia;
  }
  // The +1 skips the '_'; "ru_" leaves an empty territory and so gives 0x0019.
  const std::string_view territory = languageAndTerritory.substr(language.size() + 1);
  if (EqualsIgnoringAsciiCase(territory, "RU")) {
    return kRussianRussia;
  }
  if (EqualsIgnoringAsciiCase(territory, "MD")) {
    return kRussianMoldova;
  }
  return kRussianNeutral;
}

ConsoleCodePage CodePageFromLocale(std::string_view localeName) {
  const std::size_t dot = localeName.find('.');
  if (dot == std::string_view::npos) {
    return ConsoleCodePage::kUtf8;
  }
  std::string codeset;
  // Dropping '-' and '_' and lowering the case makes "KOI8-R" and "koi8_r" both "koi8r".
  for (const char c : UpTo(localeName.substr(dot + 1), "@")) {
    if (c != '-' && c != '_') {
      codeset += AsciiLower(c);
    }
  }
  if (codeset == "cp866" || codeset == "ibm866") {
    return ConsoleCodePage::kCp866;
  }
  if (codeset == "koi8r") {
    return ConsoleCodePage::kKoi8R;
  }
  // Any other codeset, such as "CP1251" or the empty one after a trailing '.', gives UTF-8.
  return ConsoleCodePage::kUtf8;
}
