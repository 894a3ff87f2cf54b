// ASCII text, and case-insensitive comparison of ASCII letters, the same in
// every locale.
#ifndef YARB2DUNQ_PLATFORM_ASCII_H_
#define YARB2DUNQ_PLATFORM_ASCII_H_

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// Whether every byte of `text` is ASCII, which every code page shows as it
// is: such text needs no conversion. Eight bytes at a time: the check tests
// every line it reports.
inline bool IsAscii(std::string_view text) {
  std::uint64_t high = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, 8);
    high |= bytes;
  }
  for (; at < text.size(); ++at) {
    high |= static_cast<unsigned char>(text[at]);
  }
  return (high & 0x8080808080808080u) == 0;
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
