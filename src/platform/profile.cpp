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

std::string_view RemoveQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Judges one whole line, without its line break.
void JudgeLine(ProfileSearch& search) {
  std::string_view line = search.line;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (search.firstLine && line.starts_with(kByteOrderMark)) {
    line.remove_prefix(kByteOrderMark.size());
  }
  search.firstLine = false;
  line = TrimBlanks(line);
  const std::size_t close = line.find(']');
  if (line.starts_with('[') && close != std::string_view::npos) {
    // Only the first section of that name is searched.
    search.done = search.inSection;
    search.inSection =
        EqualsIgnoringAsciiCase(TrimBlanks(line.substr(1, close - 1)), search.section);
    return;
  }
  if (!search.inSection) {
    return;
  }
  const std::size_t equals = line.find('=');
  if (!EqualsIgnoringAsciiCase(TrimBlanks(line.substr(0, equals)), search.key)) {
    return;
  }
  search.done = true;
  if (equals != std::string_view::npos && !search.lineCut) {
    search.value = RemoveQuotes(TrimBlanks(line.substr(equals + 1)));
  }
}

void EndLine(ProfileSearch& search) {
  JudgeLine(search);
  search.line.clear();
  search.lineCut = false;
}

}  // namespace

void FeedProfile(ProfileSearch& search, std::string_view bytes) {
  while (!bytes.empty() && !search.done) {
    if (search.afterCarriageReturn) {
      search.afterCarriageReturn = false;
      if (bytes.front() == '\n') {
        bytes.remove_prefix(1);
        continue;
      }
    }
    const std::size_t end = bytes.find_first_of("\r\n");
    const std::string_view part = bytes.substr(0, end);
    const std::size_t room = kLongestProfileLine - search.line.size();
    search.line.append(part.substr(0, room));
    search.lineCut = search.lineCut || part.size() > room;
    if (end == std::string_view::npos) {
      return;
    }
    search.afterCarriageReturn = bytes[end] == '\r';
    bytes.remove_prefix(end + 1);
    EndLine(search);
  }
}

void EndProfile(ProfileSearch& search) {
  if (!search.done && (!search.line.empty() || search.lineCut)) {
    EndLine(search);
  }
}

std::string FindProfileValue(std::string_view content, std::string_view section,
                             std::string_view key) {
  ProfileSearch search;
  search.section = section;
  search.key = key;
  FeedProfile(search, content);
  EndProfile(search);
  return search.value;
}
