// Russian texts written as UTF-8 in the source and held as code page 1251
// bytes, the ANSI code page of a Russian system: "Файл"_cp1251 is the
// string_view of the four bytes C4 E0 E9 EB. The conversion runs at compile
// time; a character that code page 1251 cannot hold, or text that is not
// UTF-8, makes the program fail to compile.
#ifndef YARB2DUNQ_TEXT_CP1251_H_
#define YARB2DUNQ_TEXT_CP1251_H_

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace cp1251 {

// A string literal as a template argument.
template <std::size_t kSize>
struct Utf8Literal {
  char bytes[kSize];
  consteval Utf8Literal(const char (&text)[kSize]) {
    for (std::size_t i = 0; i < kSize; ++i) {
      bytes[i] = text[i];
    }
  }
};

// Not a constant expression: reaching it at compile time is the error.
inline void TextCannotBeHeldInCodePage1251() {}

// The code page 1251 byte of a character from U+0080 on.
consteval unsigned char ByteOf(char32_t character) {
  if (character >= U'А' && character <= U'я') {
    return static_cast<unsigned char>(0xC0 + (character - U'А'));
  }
  switch (character) {
    case U'Ё':
      return 0xA8;
    case U'ё':
      return 0xB8;
    case U'№':
      return 0xB9;
    case U'«':
      return 0xAB;
    case U'»':
      return 0xBB;
    case U'–':
      return 0x96;
    case U'—':
      return 0x97;
    case U'\u00A0':
      return 0xA0;
    default:
      TextCannotBeHeldInCodePage1251();
      return 0;
  }
}

// The UTF-8 text, without its closing zero, as code page 1251 bytes: the
// first `second` bytes of `first`.
template <std::size_t kSize>
consteval std::pair<std::array<char, kSize>, std::size_t> ConvertUtf8(const char (&utf8)[kSize]) {
  std::array<char, kSize> out{};
  std::size_t used = 0;
  for (std::size_t i = 0; i + 1 < kSize;) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out[used++] = utf8[i++];
      continue;
    }
    // Two or three bytes: every character that code page 1251 holds.
    const std::size_t length = lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead >= 0xF0 || i + length >= kSize) {
      TextCannotBeHeldInCodePage1251();
    }
    char32_t character = lead & (length == 3 ? 0x0Fu : 0x1Fu);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        TextCannotBeHeldInCodePage1251();
      }
      character = character << 6 | (next & 0x3Fu);
    }
    out[used++] = static_cast<char>(ByteOf(character));
    i += length;
  }
  return {out, used};
}

template <Utf8Literal kText>
inline constexpr auto kConverted = ConvertUtf8(kText.bytes);

}  // namespace cp1251

template <cp1251::Utf8Literal kText>
constexpr std::string_view operator""_cp1251() {
  return {cp1251::kConverted<kText>.first.data(), cp1251::kConverted<kText>.second};
}

#endif  // YARB2DUNQ_TEXT_CP1251_H_
