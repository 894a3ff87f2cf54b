#include "platform/profile.h"

#include "platform/ascii.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Takes the next line off the front of `rest`, without its line break.
std::string_view TakeLine(std::string_view& rest) {
  const std::size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    const std::string_view line = rest;
    rest = {};
    return line;
  }
  const std::string_view line = rest.substr(0, end);
  const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
  rest.remove_prefix(end + (crlf ? 2 : 1));
  return line;
}

std::string_view RemoveQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

std::string_view FindProfileValue(std::string_view content, std::string_view section,
                                  std::string_view key) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (content.starts_with(kByteOrderMark)) {
    content.remove_prefix(kByteOrderMark.size());
  }
  bool inSection = false;
  while (!content.empty()) {
    const std::string_view line = TrimBlanks(TakeLine(content));
    const std::size_t close = line.find(']');
    if (line.starts_with('[') && close != std::string_view::npos) {
      if (inSection) {
        return {};  // only the first section of that name is searched
      }
      inSection = EqualsIgnoringAsciiCase(TrimBlanks(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) {
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!EqualsIgnoringAsciiCase(TrimBlanks(line.substr(0, equals)), key)) {
      continue;
    }
    if (equals == std::string_view::npos) {
      return {};
    }
    return RemoveQuotes(TrimBlanks(line.substr(equals + 1)));
  }
  return {};
}
