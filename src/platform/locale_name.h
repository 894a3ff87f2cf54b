// What a POSIX locale name (language[_territory][.codeset][@modifier], as in
// LANG) tells about the language and the terminal's code page. Pure: the
// caller picks the environment variable.
#ifndef YARB2DUNQ_PLATFORM_LOCALE_NAME_H_
#define YARB2DUNQ_PLATFORM_LOCALE_NAME_H_

#include <cstdint>
#include <string_view>

#include "platform/codepage.h"

// The Windows language identifier that matches the locale: 0x0419 for
// Russian in Russia (or with no territory), 0x0819 for Russian in Moldova,
// 0x0019 for Russian elsewhere, 0x0409 (English) for anything else.
std::uint16_t LanguageIdFromLocale(std::string_view localeName);

// The code page of the locale's codeset: CP866 or IBM866, KOI8-R, else
// UTF-8. Case, '-' and '_' in the codeset do not matter.
ConsoleCodePage CodePageFromLocale(std::string_view localeName);

#endif  // YARB2DUNQ_PLATFORM_LOCALE_NAME_H_
