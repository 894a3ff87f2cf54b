// Case-insensitive comparison of ASCII letters, the same in every locale.
#ifndef YARB2DUNQ_PLATFORM_ASCII_H_
#define YARB2DUNQ_PLATFORM_ASCII_H_

#include <string_view>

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
