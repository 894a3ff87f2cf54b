/*
 * Appends text for display, cut to `most` bytes with "..." when cut, each control byte in caret
 * form.
 */
#include "run/shown_text.h"

void AppendShown(std::string& out, std::string_view text, std::size_t most) {
  const bool cut = text.size() > most;
  if (cut) {
    text = text.substr(0, most);
  }
  for (const char byte : text) {
    const auto code = static_cast<unsigned char>(byte);
    if (code < 0x20 || code == 0x7F) {
      out += '^';
      // XOR with 0x40 gives the caret letter: 0x0A becomes ^J and 0x7F becomes ^?.
      out += static_cast<char>(code ^ 0x40);
    } else {
      out += byte;
    }
  }
  if (cut) {
    out += "...";
  }
}

void AppendQuoted(std::string& out, std::string_view text, std::size_t most) {
  out += '"';
  AppendShown(out, text, most);
  out += '"';
}
