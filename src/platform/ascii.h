// ASCII text, and case-insensitive comparison of ASCII letters, the same in
// every locale.
#ifndef YARB2DUNQ_PLATFORM_ASCII_H_
#define YARB2DUNQ_PLATFORM_ASCII_H_

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// Which kinds of bytes a text holds: a control byte (below 0x20, or 0x7F)
// and a byte past ASCII (from 0x80 on). Eight bytes at a time: the check
// tests every line of a list, and every line it reports.
struct KindsOfBytes {
  bool control = false;
  bool high = false;
};

// A space or a tab: the blanks that the profile reader trims, and that the
// check calls blanks at a name's ends.
inline bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// `text` without spaces and tabs at either end.
inline std::string_view TrimSpacesAndTabs(std::string_view text) {
  while (!text.empty() && IsSpaceOrTab(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsSpaceOrTab(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// A 64-bit word of eight bytes: 1 in each, and each byte's high bit, for
// the tests of eight bytes at once.
inline constexpr std::uint64_t kEachByteOne = 0x0101010101010101u;
inline constexpr std::uint64_t kEachByteHighBit = 0x8080808080808080u;

// Gives `take` every byte of `text`, eight at a time in a 64-bit word: the
// last eight may overlap the ones before, and a text shorter than eight
// comes in two halves that may overlap, or its bytes with spaces, which the
// tests below take for no kind (moves of a constant size: a move of the
// rest alone would take a call).
template <typename Take>
[[gnu::always_inline]] inline void ForEachWordOf(std::string_view text, Take take) {
  const auto load = [&text](std::size_t at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, 8);
    return bytes;
  };
  if (text.size() >= 8) {
    for (std::size_t at = 0; at + 8 < text.size(); at += 8) {
      take(load(at));
    }
    take(load(text.size() - 8));
  } else if (text.size() >= 4) {
    // Two halves that may overlap.
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::memcpy(&first, text.data(), 4);
    std::memcpy(&last, text.data() + text.size() - 4, 4);
    take(std::uint64_t{last} << 32 | first);
  } else if (!text.empty()) {
    const auto byteAt = [&text](std::size_t at) {
      return static_cast<std::uint64_t>(static_cast<unsigned char>(text[at]));
    };
    take(0x2020202020000000u | byteAt(text.size() - 1) << 16 | byteAt(text.size() / 2) << 8 |
         byteAt(0));
  }
}

inline KindsOfBytes KindsOfBytesIn(std::string_view text) {
  std::uint64_t controls = 0;
  std::uint64_t highs = 0;
  ForEachWordOf(text, [&](std::uint64_t bytes) {
    // Each byte's low seven bits plus 0x60 reach the high bit from 0x20 on,
    // plus 1 only at 0x7F; no sum carries into the next byte.
    const std::uint64_t low7 = bytes & ~kEachByteHighBit;
    controls |= (~(low7 + 0x60 * kEachByteOne) | (low7 + kEachByteOne)) & ~bytes;
    highs |= bytes;
  });
  return {(controls & kEachByteHighBit) != 0, (highs & kEachByteHighBit) != 0};
}

// Whether `text` holds a byte from 0x7F on: a 0x7F (a control byte) or a
// byte past ASCII. Cheaper than KindsOfBytesIn, for text whose bytes below
// 0x20 are known.
inline bool HasByteFrom7F(std::string_view text) {
  std::uint64_t found = 0;
  ForEachWordOf(text, [&found](std::uint64_t bytes) {
    // A byte plus 1 reaches the high bit at 0x7F. A sum carries into the
    // next byte only from 0xFF, which has the high bit itself.
    found |= bytes | (bytes + kEachByteOne);
  });
  return (found & kEachByteHighBit) != 0;
}

// Whether every byte of `text` is ASCII, which every code page shows as it
// is: such text needs no conversion. (Each report line is tested: one
// operation a word.)
inline bool IsAscii(std::string_view text) {
  std::uint64_t seen = 0;
  ForEachWordOf(text, [&seen](std::uint64_t bytes) { seen |= bytes; });
  return (seen & kEachByteHighBit) == 0;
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
