#include "check/mend.h"

#include <array>
#include <vector>

#include "check/field_rules.h"
#include "check/list_encoding.h"
#include "platform/ascii.h"

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool AllDigits(std::string_view text) {
  for (const char c : text) {
    if (!IsDigit(c)) {
      return false;
    }
  }
  return !text.empty();
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return EqualsIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

// `text` with each `from` in it replaced by `to`.
std::string ReplacedAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  std::size_t at = 0;
  for (std::size_t found = text.find(from); found != std::string_view::npos;
       found = text.find(from, at)) {
    replaced += text.substr(at, found - at);
    replaced += to;
    at = found + from.size();
  }
  replaced += text.substr(at);
  return replaced;
}

// The tag's letters as typed: blanks taken out, a dot or comma after them
// dropped, the Cyrillic letters that look like C and T (in code page 1251
// and in UTF-8) read as those, in upper case.
std::string LettersOfTag(std::string_view tag) {
  while (!tag.empty() && (tag.back() == '.' || tag.back() == ',')) {
    tag.remove_suffix(1);
  }
  std::string letters;
  for (std::size_t at = 0; at < tag.size(); ++at) {
    const std::string_view rest = tag.substr(at);
    if (IsSpaceOrTab(tag[at])) {
      continue;
    }
    if (rest.starts_with("\xD0\xA1") || rest.starts_with("\xD1\x81")) {
      letters += 'C';
      ++at;
    } else if (rest.starts_with("\xD0\xA2") || rest.starts_with("\xD1\x82")) {
      letters += 'T';
      ++at;
    } else if (tag[at] == '\xD1' || tag[at] == '\xF1') {
      letters += 'C';
    } else if (tag[at] == '\xD2' || tag[at] == '\xF2') {
      letters += 'T';
    } else {
      letters += UpperAscii(tag[at]);
    }
  }
  return letters;
}

// The tags, by RecordKind from kServer on.
constexpr std::array<std::string_view, 4> kTags = {"CS", "CR", "CF", "FT"};

RecordKind KindOfExactTag(std::string_view letters) {
  for (std::size_t index = 0; index < kTags.size(); ++index) {
    if (letters == kTags[index]) {
      return static_cast<RecordKind>(index + 1);
    }
  }
  return RecordKind::kNone;
}

// How many fields a kind's record closes: a file type its name and its
// MIME type.
std::size_t FieldsClosed(RecordKind kind) {
  return kind == RecordKind::kFileType ? 2 : FieldsOf(kind).size();
}

std::string_view TagText(RecordKind kind) { return kTags[static_cast<std::size_t>(kind) - 1]; }

// A value of a record, mended as its field takes it; `value` where it is
// as meant.
std::string MendedValue(Field field, std::string_view value, ListText text) {
  // Invisible spaces at its ends, which the output would write.
  if (const std::string_view visible = TrimBlanksAndInvisibleSpaces(value, text);
      visible != Trim(value)) {
    value = visible;
  }
  switch (field) {
    case Field::kName:
    case Field::kFileType:
      // Blanks and control bytes at its ends, which the output would write.
      return std::string(Trim(value));
    case Field::kRootPath:
      if (std::string path = MendedRootPath(Trim(value)); !path.empty()) {
        return path;
      }
      break;
    case Field::kPort:
      if (std::string port = MendedPort(value, text); !port.empty()) {
        return port;
      }
      break;
    case Field::kStartPage:
    case Field::kPage: {
      // The output writes its label's mark ("\" before a start page, "/"
      // before a target page) before the page: one that it begins with
      // would be doubled, or the other one would follow it.
      std::string_view page = Trim(value);
      while (page.starts_with('\\') || page.starts_with('/')) {
        page.remove_prefix(1);
      }
      return page.empty() ? std::string(value) : std::string(page);
    }
    default:
      break;
  }
  return std::string(value);
}

// The line's text after its tag's ">", cut at each ">": the values closed
// by one, and last what follows the last.
std::vector<std::string_view> PartsAfterTag(std::string_view afterTag) {
  std::vector<std::string_view> parts;
  for (std::size_t mark = afterTag.find('>'); mark != std::string_view::npos;
       mark = afterTag.find('>')) {
    parts.push_back(afterTag.substr(0, mark));
    afterTag.remove_prefix(mark + 1);
  }
  parts.push_back(afterTag);
  return parts;
}

// A spreadsheet's quotes around a whole line ("CS>a>C:\a>i>", its
// quotes inside doubled, and the empty cells after it), and a web page's
// tags (<p>, <br>, <td>...) before and after it: taken off.
std::string WithoutWrapping(std::string_view line) {
  std::string_view text = Trim(line);
  bool quoted = false;
  for (;;) {
    const std::string_view before = text;
    if (text.starts_with('<') && text.size() > 1 && (IsAsciiLetter(text[1]) || text[1] == '/')) {
      text.remove_prefix(std::min(text.size(), text.find('>') + 1));
    }
    if (const std::size_t open = text.rfind('<');
        text.ends_with('>') && open != std::string_view::npos && open + 1 < text.size() &&
        (text[open + 1] == '/' || text.substr(open).starts_with("<br"))) {
      text.remove_suffix(text.size() - open);
    }
    while (!text.empty() &&
           (text.back() == ';' || text.back() == ',' || IsSpaceOrTab(text.back()))) {
      text.remove_suffix(1);
    }
    // (Quotes around each cell of a record split into cells are the
    // cells', taken off with them.)
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"') &&
        text.find('>') != std::string_view::npos) {
      text = text.substr(1, text.size() - 2);
      quoted = true;
    }
    text = Trim(text);
    if (text == before) {
      break;
    }
  }
  return quoted ? ReplacedAll(text, "\"\"", "\"") : std::string(text);
}

// A record whose fields a spreadsheet split into cells by ";" or tabs
// (CS;a;C:\a;i), each maybe quoted: its cells joined by ">", the last
// closed too. Anything else as it is.
std::string JoinedCells(const std::string& text) {
  const std::size_t separator = text.find_first_of(";\t");
  if (separator == std::string::npos) {
    return text;
  }
  const char cut = text[separator];
  std::string joined;
  std::string_view rest = text;
  for (std::size_t end = rest.find(cut);; end = rest.find(cut)) {
    std::string_view cell = Trim(rest.substr(0, end));
    if (cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"')) {
      cell = cell.substr(1, cell.size() - 2);
    }
    // The first cell is the tag's.
    if (joined.empty() && cell.size() != 2) {
      return text;
    }
    joined += cell;
    joined += '>';
    if (end == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(end + 1);
  }
  return joined;
}

}  // namespace

RecordKind KindOfMistypedTag(std::string_view tag, std::size_t closedFields) {
  const std::string letters = LettersOfTag(tag);
  RecordKind kind = KindOfExactTag(letters);
  if (kind == RecordKind::kNone && letters.size() == 2) {
    // Its two letters swapped.
    kind = KindOfExactTag(std::string{letters[1], letters[0]});
  }
  if (kind == RecordKind::kNone && letters.size() == 3) {
    // A letter typed twice.
    if (letters[0] == letters[1]) {
      kind = KindOfExactTag(letters.substr(1));
    } else if (letters[1] == letters[2]) {
      kind = KindOfExactTag(letters.substr(0, 2));
    }
  }
  return kind != RecordKind::kNone && FieldsClosed(kind) == closedFields ? kind : RecordKind::kNone;
}

std::string MendedPort(std::string_view port, ListText text) {
  std::string_view digits = TrimBlanksAndInvisibleSpaces(port, text);
  if (digits.starts_with('+') || digits.starts_with(':')) {
    digits.remove_prefix(1);
  }
  std::string mended;
  const std::size_t point = digits.find_first_of(".,");
  if (point != std::string_view::npos) {
    const std::string_view before = digits.substr(0, point);
    const std::string_view after = digits.substr(point + 1);
    if (digits[point] == ',' && after.size() == 3 && AllDigits(after)) {
      // A spreadsheet's thousands: 8,080.
      mended = std::string(before) + std::string(after);
    } else if (digits[point] == '.' && !after.empty() &&
               after.find_first_not_of('0') == std::string_view::npos) {
      // A spreadsheet's number: 80.0.
      mended = before;
    } else {
      return {};
    }
  } else {
    mended = digits;
  }
  // A letter O typed for a zero among digits.
  bool hasDigit = false;
  for (char& c : mended) {
    hasDigit = hasDigit || IsDigit(c);
    if (c == 'o' || c == 'O') {
      c = '0';
    }
  }
  if (!hasDigit || !AllDigits(mended) || mended.size() > 5 || mended == Trim(port)) {
    return {};
  }
  std::uint32_t value = 0;
  for (const char c : mended) {
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return value >= 1 && value <= 65535 ? mended : std::string();
}

std::string MendedRootPath(std::string_view path) {
  std::string_view meant = path;
  // Explorer's "Copy as path" quotes it.
  if (meant.size() >= 2 && meant.starts_with('"') && meant.ends_with('"')) {
    meant = meant.substr(1, meant.size() - 2);
  }
  bool address = false;
  if (StartsWithIgnoringCase(meant, "file:///")) {
    meant.remove_prefix(8);
    address = true;
  } else if (StartsWithIgnoringCase(meant, "file://")) {
    // file://server/share
    meant.remove_prefix(5);
    address = true;
  }
  std::string mended(meant);
  // Forward slashes in an address, or in a \\server\share typed //server/
  // share, where the path has no backslash. (C:/www names its drive: the
  // output takes it as it is.)
  if ((address || mended.starts_with("//")) && mended.find('\\') == std::string::npos) {
    for (char& c : mended) {
      c = c == '/' ? '\\' : c;
    }
  }
  return mended == path ? std::string() : mended;
}

std::string MendOf(std::string_view line, ListText list) {
  std::string text = WithoutWrapping(ReplacedAll(line, "&gt;", ">"));
  if (text.find('>') == std::string::npos) {
    text = JoinedCells(text);
  }
  if (const std::string_view words = Trim(text);
      StartsWithIgnoringCase(words, "REM") && (words.size() == 3 || IsSpaceOrTab(words[3]))) {
    return "; " + std::string(line);
  }
  const std::size_t mark = text.find('>');
  if (mark == std::string::npos) {
    return {};
  }
  std::vector<std::string_view> parts = PartsAfterTag(std::string_view(text).substr(mark + 1));
  const std::string_view typedTag = std::string_view(text).substr(0, mark);
  RecordKind kind = KindOfLine(text);
  std::string mended;
  if (kind == RecordKind::kNone) {
    // With a missing last ">", a field less is closed.
    const bool unclosed = !Trim(parts.back()).empty();
    kind = KindOfMistypedTag(Trim(typedTag), parts.size() - 1);
    if (kind == RecordKind::kNone && unclosed) {
      kind = KindOfMistypedTag(Trim(typedTag), parts.size());
    }
    if (kind == RecordKind::kNone) {
      return {};
    }
    mended = TagText(kind);
  } else {
    // As typed, but for the blanks and control bytes before it, which the
    // conversion passes over.
    mended = Trim(typedTag);
  }
  // The last value typed without its closing ">".
  std::string_view rest = parts.back();
  parts.pop_back();
  if (parts.size() + 1 == FieldsClosed(kind) && !Trim(rest).empty() &&
      rest.find('>') == std::string_view::npos) {
    parts.push_back(TrimSpacesAndTabs(rest));
    rest = {};
  }
  if (parts.size() < FieldsClosed(kind)) {
    return {};
  }
  // Blanks and control bytes after a file type's last ">", which the output
  // would write into it.
  if (kind == RecordKind::kFileType && Trim(rest).empty()) {
    rest = {};
  }
  for (std::size_t index = 0; index < parts.size(); ++index) {
    mended += '>';
    if (kind == RecordKind::kFileType) {
      mended += MendedValue(index == 0 ? Field::kFileType : Field::kMime, parts[index], list);
    } else if (index < FieldsOf(kind).size()) {
      mended += MendedValue(FieldsOf(kind)[index].field, parts[index], list);
    } else {
      mended += parts[index];
    }
  }
  mended += '>';
  mended += rest;
  return mended == line ? std::string() : mended;
}
