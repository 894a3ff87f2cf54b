// Conversion of code page 1251 text, the ANSI code page of a Russian system,
// to the code pages that a Linux terminal may use. Pure: no I/O.
#ifndef YARB2DUNQ_PLATFORM_CODEPAGE_H_
#define YARB2DUNQ_PLATFORM_CODEPAGE_H_

#include <string>
#include <string_view>

enum class ConsoleCodePage { kUtf8, kCp866, kKoi8R };

// Bytes below 0x80 are kept; a character that the target cannot show
// becomes '?'.
std::string ConvertFromCp1251(std::string_view cp1251, ConsoleCodePage target);

#endif  // YARB2DUNQ_PLATFORM_CODEPAGE_H_
