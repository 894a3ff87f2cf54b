#include "text/shown_text.h"

#include "platform/ascii.h"

void AppendShown(std::string& out, std::string_view text, std::size_t most) {
  const bool cut = text.size() > most;
  if (cut) {
    text = text.substr(0, most);
  }
  if (!KindsOfBytesIn(text).control) {
    // Most text shown has none, and goes out whole.
    out.append(text);
  } else {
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
