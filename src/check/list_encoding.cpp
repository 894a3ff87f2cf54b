/*
 * Reads a list's raw bytes to tell its encoding: UTF-16 by zero bytes beside ASCII ones, UTF-8 by
 * well-formed multi-byte sequences, code page 866 by where its high bytes fall, and ANSI after a
 * UTF-8 byte order mark when whole lines fail as UTF-8. Invisible spaces are found by one side
 * test, which TrimBlanksAndInvisibleSpaces repeats at both ends with blank trimming. The ListText
 * passed in decides whether a lone 0xA0 is a space and how capitals are made.
 */
#include "check/list_encoding.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

bool LooksLikeUtf16(std::string_view start) {
  if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
    return true;
  }
  // Zero bytes at even places or at odd ones, each beside an ASCII byte:
  // in UTF-16 every character of Latin letters, digits and marks has one.
  start = start.substr(0, 4096);
  std::array<std::size_t, 2> zeros{};  // beside an ASCII byte, by place
  std::array<std::size_t, 2> others{};
  // Walks byte pairs and leaves out an odd last byte. A zero byte whose partner in the pair is
  // nonzero ASCII counts in zeros, and any other zero counts in others, both by its place in the
  // pair.
  for (std::size_t at = 0; at + 1 < start.size(); at += 2) {
    for (std::size_t half = 0; half < 2; ++half) {
      const char byte = start[at + half];
      const auto beside = static_cast<unsigned char>(start[at + 1 - half]);
      if (byte == '\0' && beside != 0 && beside < 0x80) {
        ++zeros[half];
      } else if (byte == '\0') {
        ++others[half];
      }
    }
  }
  // One place needs two or more such zeros, covering a quarter of the pairs, and the other place
  // must hold no zero at all. Example: C\0S\0\0> has two zeros at place 1 but one at place 0, so
  // the result is false.
  for (std::size_t half = 0; half < 2; ++half) {
    if (zeros[half] >= 2 && zeros[half] * 4 >= start.size() / 2 &&
        zeros[1 - half] + others[1 - half] == 0) {
      return true;
    }
  }
  return false;
}

bool IsUtf8WithSequences(std::string_view line) {
  bool sequences = false;
  // Returns false at the first malformed byte; true needs at least one sequence of two bytes or
  // more, so pure ASCII gives false.
  for (std::size_t at = 0; at < line.size();) {
    const auto lead = static_cast<unsigned char>(line[at]);
    std::size_t length = 1;
    std::uint32_t least = 0;  // the least code point of that length
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // Leads 0x80 to 0xC1 and past 0xF4 fail here.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      least = 0x10000;
    } else {
      return false;
    }
    if (at + length > line.size()) {
      return false;
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes.
    std::uint32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(line[at + i]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      code = code << 6 | (next & 0x3Fu);
    }
    // Example: E0 9F BF decodes to 0x7FF, below 0x800 for three bytes, so it is an overlong form
    // and fails.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    sequences = true;
    at += length;
  }
  return sequences;
}

bool IsAnsiAfterByteOrderMark(std::string_view start) {
  // Skips the three bytes of the mark, then keeps text only through the last line break, because
  // the read may have cut the line after it.
  std::string_view text = start.substr(std::min<std::size_t>(start.size(), 3));
  const std::size_t lastBreak = text.rfind('\n');
  text = text.substr(0, lastBreak == std::string_view::npos ? text.size() : lastBreak + 1);
  if (std::none_of(text.begin(), text.end(),
                   [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; })) {
    return false;
  }
  // A first line longer than the read may end in the first bytes of a
  // character.
  const std::size_t mayBeCut = lastBreak == std::string_view::npos ? 3 : 0;
  // With no break, up to three last bytes are dropped in turn, bounded by the text's size; any cut
  // that leaves valid UTF-8 means the text is not ANSI. Example: CS> D0 9F D0 is valid UTF-8 with
  // one byte dropped, so the result is false.
  for (std::size_t cut = 0; cut <= std::min(mayBeCut, text.size()); ++cut) {
    if (IsUtf8WithSequences(text.substr(0, text.size() - cut))) {
      return false;
    }
  }
  return true;
}

namespace {

constexpr std::string_view kUtf8NonBreakingSpace = "\xC2\xA0";
constexpr std::string_view kUtf8ZeroWidthSpace = "\xE2\x80\x8B";

bool IsAsciiByte(char c) { return static_cast<unsigned char>(c) < 0x80; }

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The invisible space at the start of `text`, or with `atEnd` at its end.
InvisibleSpace InvisibleSpaceAtSide(std::string_view text, bool atEnd, std::size_t& size,
                                    ListText list) {
  const auto standsThere = [text, atEnd](std::string_view space) {
    return atEnd ? text.ends_with(space) : text.starts_with(space);
  };
  if (standsThere(kUtf8NonBreakingSpace)) {
    size = kUtf8NonBreakingSpace.size();
    return InvisibleSpace::kNonBreaking;
  }
  if (standsThere(kUtf8ZeroWidthSpace)) {
    size = kUtf8ZeroWidthSpace.size();
    return InvisibleSpace::kZeroWidth;
  }
  // (In code page 866, 0xA0 is a letter, which stands beside letters.)
  if (list != ListText::kDos866 && standsThere("\xA0") &&
      (text.size() == 1 || IsAsciiByte(atEnd ? text[text.size() - 2] : text[1]))) {
    // A lone 0xA0 counts only as the whole text or beside an ASCII byte on its inner side.
    size = 1;
    return InvisibleSpace::kNonBreaking;
  }
  // size is set on every path, 0 when nothing is found.
  size = 0;
  return InvisibleSpace::kNone;
}

}  // namespace

InvisibleSpace InvisibleSpaceAtStart(std::string_view text, std::size_t& size, ListText list) {
  return InvisibleSpaceAtSide(text, false, size, list);
}

InvisibleSpace InvisibleSpaceAtEnd(std::string_view text, std::size_t& size, ListText list) {
  return InvisibleSpaceAtSide(text, true, size, list);
}

std::string_view TrimBlanksAndInvisibleSpaces(std::string_view text, ListText list) {
  // Removes one blank or one invisible space per pass, blanks first, until neither end has either,
  // so runs such as a space, C2 A0 and a space all go.
  for (;;) {
    std::size_t size = 0;
    if (!text.empty() && IsBlankByte(text.front())) {
      text.remove_prefix(1);
    } else if (!text.empty() && IsBlankByte(text.back())) {
      text.remove_suffix(1);
    } else if (InvisibleSpaceAtStart(text, size, list) != InvisibleSpace::kNone) {
      text.remove_prefix(size);
    } else if (InvisibleSpaceAtEnd(text, size, list) != InvisibleSpace::kNone) {
      text.remove_suffix(size);
    } else {
      return text;
    }
  }
}

bool LooksLikeDos866(std::string_view line) {
  std::size_t high = 0;
  std::size_t whereAnsiHasNoLetters = 0;
  std::size_t commonLetters = 0;  // а..п, of which every word has some
  // Bytes 0xB0 to 0xDF and 0xF2 up reject the line at once. Example: high bytes A0, AE and E2 give
  // two common letters and 2 * 3 >= 3, so the result is true.
  for (const char c : line) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      continue;
    }
    ++high;
    if (code <= 0xAF) {
      ++whereAnsiHasNoLetters;
      commonLetters += code >= 0xA0 ? 1U : 0U;
    } else if (code < 0xE0 || code > 0xF1) {
      return false;
    }
  }
  // (A dash or quotes of the ANSI code pages, 0x84 to 0x97, are no word.)
  return commonLetters >= 2 && whereAnsiHasNoLetters * 3 >= high;
}

std::string WithCapitalLettersOf(ListText text, std::string_view name) {
  std::string capitals(name);
  if (text == ListText::kDos866) {
    for (char& c : capitals) {
      const auto code = static_cast<unsigned char>(c);
      // а..п, р..я and ё: 0x20, 0x50 and one below their capitals.
      if (code >= 0xA0 && code <= 0xAF) {
        c = static_cast<char>(code - 0x20);
      } else if (code >= 0xE0 && code <= 0xEF) {
        c = static_cast<char>(code - 0x50);
      } else if (code == 0xF1) {
        c = static_cast<char>(0xF0);
      }
    }
  } else if (text == ListText::kUtf8) {
    // After a change, at is moved past the follower so it is not read as a lead. Example: D1 8F
    // (я) becomes D0 AF (Я). Text of the ANSI kind is returned unchanged.
    for (std::size_t at = 0; at + 1 < capitals.size(); ++at) {
      auto lead = static_cast<unsigned char>(capitals[at]);
      auto next = static_cast<unsigned char>(capitals[at + 1]);
      if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {
        next -= 0x20;  // а..п: U+0430 to U+043F
      } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {
        lead = 0xD0;  // р..я: U+0440 to U+044F
        next += 0x20;
      } else if (lead == 0xD1 && next >= 0x90 && next <= 0x9F) {
        lead = 0xD0;  // ѐ..џ: U+0450 to U+045F
        next -= 0x10;
      } else if (lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
        next -= 0x20;  // à..þ of Latin-1, but the division sign
      } else {
        continue;
      }
      capitals[at] = static_cast<char>(lead);
      capitals[at + 1] = static_cast<char>(next);
      ++at;
    }
  }
  return capitals;
}

std::string CodePointOf(std::string_view sequence) {
  const auto byteAt = [sequence](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(sequence[at]));
  };
  const std::uint32_t lead = byteAt(0);
  // The size comes from the lead alone, and decoding stops early at the end of a shorter sequence.
  // Example: D0 A4 gives 0x10 << 6 | 0x24 = 0x424, which is written as U+0424.
  const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  std::uint32_t codePoint = lead & (0x7Fu >> size);
  for (std::size_t at = 1; at < size && at < sequence.size(); ++at) {
    codePoint = codePoint << 6 | (byteAt(at) & 0x3F);
  }
  std::string written = "U+";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  const int digits = codePoint > 0xFFFF ? 5 : 4;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    written += kDigits[codePoint >> shift & 0xF];
  }
  return written;
}
