#include "text/shown_text.h"

#include <cstdint>
#include <cstring>

namespace {

// Whether `text` holds a byte below 0x20 or 0x7F, tested eight at a time:
// most text shown has none, and goes out whole.
bool HasControlBytes(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  std::uint64_t controls = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, 8);
    // The low seven bits plus 0x60 reach the high bit from 0x20 on, plus 1
    // only at 0x7F; no sum carries into the next byte.
    const std::uint64_t low7 = bytes & ~kHighBits;
    controls |= (~(low7 + 0x60 * kOnes) | (low7 + kOnes)) & ~bytes;
  }
  for (; at < text.size(); ++at) {
    const auto code = static_cast<unsigned char>(text[at]);
    if (code < 0x20 || code == 0x7F) {
      return true;
    }
  }
  return (controls & kHighBits) != 0;
}

}  // namespace

void AppendShown(std::string& out, std::string_view text, std::size_t most) {
  const bool cut = text.size() > most;
  if (cut) {
    text = text.substr(0, most);
  }
  if (!HasControlBytes(text)) {
    out.append(text);
    if (cut) {
      out += "...";
    }
    return;
  }
  // Runs of bytes to show as they are, in one append each.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto code = static_cast<unsigned char>(text[at]);
    if (code < 0x20 || code == 0x7F) {
      out.append(text.substr(run, at - run));
      out += '^';
      out += static_cast<char>(code ^ 0x40);
      run = at + 1;
    }
  }
  out.append(text.substr(run));
  if (cut) {
    out += "...";
  }
}

void AppendQuoted(std::string& out, std::string_view text, std::size_t most) {
  out += '"';
  AppendShown(out, text, most);
  out += '"';
}
