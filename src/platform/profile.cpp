/*
 * Finds one key's value in one section of profile text that may arrive in pieces of any size.
 * FeedProfile settles the encoding from the first two bytes. Plain bytes then go straight to
 * FeedText, while UTF-16 goes through FeedUtf16, which converts it to UTF-8 and passes it on to
 * FeedText. FeedText splits the stream into lines and hands each finished one, through EndLine, to
 * JudgeLine, which tracks the current section and records the value. All state lives in
 * ProfileSearch, so pieces must be fed in order and EndProfile called once at the end.
 */
#include "platform/profile.h"

#include "platform/ascii.h"

namespace {

// Strips quotes only when both ends hold the same quote character: a lone `"` has size 1 and is
// kept, and `"a.lst'` is returned whole.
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
  line = TrimSpacesAndTabs(line);
  // A line starting with '[' but lacking ']' is not a header and falls through to the key test, so
  // "[Server" leaves the current section unchanged.
  const std::size_t close = line.find(']');
  if (line.starts_with('[') && close != std::string_view::npos) {
    // Only the first section of that name is searched.
    search.done = search.inSection;
    search.inSection =
        EqualsIgnoringAsciiCase(TrimSpacesAndTabs(line.substr(1, close - 1)), search.section);
    return;
  }
  if (!search.inSection) {
    return;
  }
  const std::size_t equals = line.find('=');
  // With no '=', substr(0, npos) takes the whole line as the key, so a bare "List File" line still
  // matches and ends the search with an empty value.
  if (!EqualsIgnoringAsciiCase(TrimSpacesAndTabs(line.substr(0, equals)), search.key)) {
    return;
  }
  search.done = true;
  if (equals == std::string_view::npos) {
    return;
  }
  // Only the first kLongestProfileLine bytes of the line were kept, so any value taken from it
  // would be truncated; the search still ends with the value empty.
  if (search.lineCut) {
    search.valueCut = true;
  } else {
    search.value = RemoveQuotes(TrimSpacesAndTabs(line.substr(equals + 1)));
  }
}

void EndLine(ProfileSearch& search) {
  JudgeLine(search);
  search.line.clear();
  search.lineCut = false;
}

void FeedText(ProfileSearch& search, std::string_view bytes);

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    // U+0421 gives 0xC0|0x10 = 0xD0, then 0x80|0x21 = 0xA1.
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// UTF-16 text, made UTF-8 and fed to the search. A surrogate without its
// other half becomes U+FFFD, as a Windows conversion makes it.
void FeedUtf16(ProfileSearch& search, std::string_view bytes) {
  const bool bigEndian = search.encoding == ProfileSearch::Encoding::kUtf16BigEndian;
  // A byte left over from the previous piece is joined to the front. The loop stops before a final
  // odd byte, which is put back in pending afterwards.
  std::string units = std::move(search.pending);
  units.append(bytes);
  std::string text;
  std::size_t at = 0;
  for (; at + 1 < units.size(); at += 2) {
    const char32_t first = static_cast<unsigned char>(units[at]);
    const char32_t second = static_cast<unsigned char>(units[at + 1]);
    const char32_t unit = bigEndian ? (first << 8 | second) : (second << 8 | first);
    if (search.highSurrogate != 0) {
      const char32_t high = search.highSurrogate;
      search.highSurrogate = 0;
      if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // D83D DCC4 gives 0x10000 + (0x3D << 10) + 0xC4 = 0x1F4C4, written as F0 9F 93 84.
        AppendUtf8(text, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
        continue;
      }
      // The unpaired high surrogate becomes U+FFFD, and the current unit is then handled on its
      // own below.
      AppendUtf8(text, 0xFFFD);
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      search.highSurrogate = unit;
    } else {
      AppendUtf8(text, unit >= 0xDC00 && unit <= 0xDFFF ? 0xFFFD : unit);
    }
  }
  search.pending = units.substr(at);
  FeedText(search, text);
}

void FeedText(ProfileSearch& search, std::string_view bytes) {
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
    // line never grows past kLongestProfileLine, so room cannot underflow. Once the line is full,
    // room is 0 and later parts only set lineCut.
    const std::size_t room = kLongestProfileLine - search.line.size();
    search.line.append(part.substr(0, room));
    search.lineCut = search.lineCut || part.size() > room;
    if (end == std::string_view::npos) {
      return;
    }
    // Remembering the CR lets an LF at the start of the next piece be skipped instead of ending an
    // extra empty line.
    search.afterCarriageReturn = bytes[end] == '\r';
    bytes.remove_prefix(end + 1);
    EndLine(search);
  }
}

}  // namespace

void FeedProfile(ProfileSearch& search, std::string_view bytes) {
  using Encoding = ProfileSearch::Encoding;
  if (search.encoding == Encoding::kUnknown) {
    search.pending.append(bytes);
    // Fewer than two bytes cannot show a byte order mark, so they wait in pending.
    if (search.pending.size() < 2) {
      return;
    }
    const std::string start = std::move(search.pending);
    search.pending.clear();
    bytes = start;
    // FF FE marks little-endian and FE FF big-endian. The mark is dropped before conversion.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
      search.encoding =
          bytes[0] == '\xFF' ? Encoding::kUtf16LittleEndian : Encoding::kUtf16BigEndian;
      FeedUtf16(search, bytes.substr(2));
    } else {
      search.encoding = Encoding::kBytes;
      FeedText(search, bytes);
    }
    return;
  }
  if (search.encoding == Encoding::kBytes) {
    FeedText(search, bytes);
  } else {
    FeedUtf16(search, bytes);
  }
}

void EndProfile(ProfileSearch& search) {
  if (search.highSurrogate != 0) {
    // The file's last unit began a pair that it never ends.
    search.highSurrogate = 0;
    // FeedUtf16 only receives whole units, so U+FFFD is fed to FeedText directly as UTF-8.
    FeedText(search, "\xEF\xBF\xBD");
  }
  // An input of zero or one byte never reached detection, so its bytes are read as plain text.
  if (search.encoding == ProfileSearch::Encoding::kUnknown) {
    search.encoding = ProfileSearch::Encoding::kBytes;
    const std::string start = std::move(search.pending);
    search.pending.clear();
    FeedText(search, start);
  }
  // An input ending in a line break leaves an empty, uncut line, which is not judged.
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
  // Empty when the key was absent, had no '=', or its line was cut.
  return search.value;
}
