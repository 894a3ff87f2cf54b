// ASCII text, and case-insensitive comparison of ASCII letters, the same in
// every locale.
#ifndef YARB2DUNQ_PLATFORM_ASCII_H_
#define YARB2DUNQ_PLATFORM_ASCII_H_

#include <algorithm>
#include <string_view>

// Whether every byte of `text` is ASCII, which every code page shows as it
// is: such text needs no conversion.
inline bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) {
      return false;
    }
  }
  return true;
}

#endif  // YARB2DUNQ_PLATFORM_ASCII_H_
