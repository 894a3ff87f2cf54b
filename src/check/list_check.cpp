#include "check/list_check.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <initializer_list>
#include <span>

#include "text/cp1251.h"
#include "text/messages.h"
#include "text/shown_text.h"

namespace {

// The texts of the check, each with "{}" where a value goes, in order.
struct Texts {
  std::string_view skippedTag;
  std::string_view skippedNoMark;
  std::string_view skippedNoTag;
  std::string_view fieldsMissing;
  std::string_view unclosedText;
  std::string_view willBeEmpty;
  std::string_view willAllBeEmpty;
  std::string_view lastAnd;
  std::string_view extraFields;
  std::string_view trailingTextDropped;
  std::string_view trailingTextKept;
  std::string_view emptyFileType;
  std::string_view noDrivePart;
  std::string_view badPort;
  std::string_view startPageDoubled;
  std::string_view targetPageDoubled;
  std::string_view nameRepeated;
  std::array<std::string_view, 4> kindNames;  // server, redirect, frame, file type
  std::string_view utf8Mark;
  std::string_view utf16;
  std::string_view carriageReturnLineEnds;
  std::string_view loneCarriageReturn;
  std::string_view endOfTextInLine;
  std::string_view endOfList;
  std::string_view endOfListAtLeast;
  std::array<std::string_view, 4> checkTexts;  // by CheckText
};

// Indexed by Language - 1.
constexpr std::array<Texts, 2> kTexts = {{
    {
        "skipped: {} is not CS, CR, CF or FT",
        "skipped: the line has no \">\"",
        "skipped: no tag before the first \">\"",
        "the record has {} of its {} fields: {}",
        "{} has no closing \">\": {}",
        "{} will be empty",
        "{} will be empty",
        " and ",
        "fields past the {} it takes are ignored: {}",
        "text after the last \">\" is dropped: {}",
        "text after the last \">\" is kept in the file type: {}",
        "the file type is empty",
        "the root path {} has no drive letter or \\\\server\\share: Root Drive will be empty",
        "the port {} is not a number from 1 to 65535",
        "the start page {} begins with \"\\\", so it is written {}",
        "the page {} begins with \"/\", so it is written {}",
        "the name {} is taken by the {} at line {}",
        {"server", "redirect", "frame", "file type"},
        "the list is saved as UTF-8 with a byte order mark, which hides the first tag; "
        "save it as ANSI text",
        "the list is saved as Unicode (UTF-16); save it as ANSI text",
        "the lines end with CR alone and are read as one line; "
        "save the list with CR LF line ends",
        "a CR inside the line is dropped",
        "a Ctrl-Z ends the line's text; the rest of the line is not read",
        "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {}",
        "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {} or more",
        {"Settings file: ", "List file: ",
         "List file: not named (\"List File\" of section [Server] is missing or empty)",
         "Lines reported"},
    },
    {
        "строка пропущена: {} не CS, CR, CF или FT"_cp1251,
        "строка пропущена: в ней нет \">\""_cp1251,
        "строка пропущена: перед первым \">\" нет тега"_cp1251,
        "полей в записи {} из {}: {}"_cp1251,
        "после {} нет закрывающего \">\": {}"_cp1251,
        "{} будет пустым"_cp1251,
        "{} будут пустыми"_cp1251,
        " и "_cp1251,
        "поля сверх {} не берутся: {}"_cp1251,
        "текст после последнего \">\" отброшен: {}"_cp1251,
        "текст после последнего \">\" вошёл в тип файла: {}"_cp1251,
        "тип файла пуст"_cp1251,
        "в корневом пути {} нет буквы диска или \\\\server\\share: "
        "Root Drive будет пустым"_cp1251,
        "порт {} не число от 1 до 65535"_cp1251,
        "стартовая страница {} начинается с \"\\\" и будет записана как {}"_cp1251,
        "страница {} начинается с \"/\" и будет записана как {}"_cp1251,
        "имя {} уже занято: {} в строке {}"_cp1251,
        {"сервер"_cp1251, "редирект"_cp1251, "фрейм"_cp1251, "тип файла"_cp1251},
        "список сохранён в UTF-8 с меткой порядка байтов, которая скрывает первый тег; "
        "сохраните его как текст ANSI"_cp1251,
        "список сохранён в Юникоде (UTF-16); сохраните его как текст ANSI"_cp1251,
        "строки кончаются одним CR и читаются как одна; "
        "сохраните список с концами строк CR LF"_cp1251,
        "CR внутри строки отброшен"_cp1251,
        "Ctrl-Z обрывает текст строки; остаток строки не читается"_cp1251,
        "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {}"_cp1251,
        "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {} "
        "или больше"_cp1251,
        {"Файл настроек: "_cp1251, "Файл списка: "_cp1251,
         "Файл списка: не назван (ключа \"List File\" раздела [Server] нет, "
         "или он пуст)"_cp1251,
         "Строк в отчёте"_cp1251},
    },
}};

const Texts& TextsOfLanguage() { return kTexts[static_cast<std::size_t>(Language - 1)]; }

// How much of a value, and of a line, a report shows.
constexpr std::size_t kMostOfValue = 60;
constexpr std::size_t kMostOfLine = 100;

// A value of a finding, appended where its "{}" stands: a text as it is, a
// text of the list quoted and shown safely, or a number.
struct Value {
  enum class Form { kText, kQuoted, kNumber };
  Form form;
  std::string_view text;
  std::uint64_t number;
};
Value Text(std::string_view text) { return {Value::Form::kText, text, 0}; }
Value Quoted(std::string_view text) { return {Value::Form::kQuoted, text, 0}; }
Value Number(std::uint64_t number) { return {Value::Form::kNumber, {}, number}; }

void AppendNumber(std::string& out, std::uint64_t number) {
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  out.append(digits.data(), written.ptr);
}

// Appends a finding: `pattern` with each "{}" replaced by the next value.
void Append(std::string& findings, std::string_view pattern,
            std::initializer_list<Value> values = {}) {
  if (!findings.empty()) {
    findings += "; ";
  }
  const Value* value = values.begin();
  for (std::size_t hole = pattern.find("{}"); hole != std::string_view::npos;
       hole = pattern.find("{}")) {
    findings += pattern.substr(0, hole);
    pattern.remove_prefix(hole + 2);
    if (value == values.end()) {
      continue;
    }
    switch (value->form) {
      case Value::Form::kText:
        findings += value->text;
        break;
      case Value::Form::kQuoted:
        AppendQuoted(findings, value->text, kMostOfValue);
        break;
      case Value::Form::kNumber:
        AppendNumber(findings, value->number);
        break;
    }
    ++value;
  }
  findings += pattern;
}

// The names of the values of a record's fields, as the output's labels
// give them: a server's root path makes two.
struct FieldValues {
  std::array<std::string_view, 2> names;
  std::size_t count;
};
constexpr std::array<FieldValues, 3> kServerValues = {{
    {{"Create Server"}, 1},
    {{"Root Drive", "Root Directory"}, 2},
    {{"Start Page"}, 1},
}};
// A redirect takes the first four, a frame all five.
constexpr std::array<FieldValues, 5> kTargetValues = {{
    {{"Create Redirect"}, 1},
    {{"Target Host"}, 1},
    {{"Target Port"}, 1},
    {{"Target Page"}, 1},
    {{"Frame Title"}, 1},
}};

std::span<const FieldValues> ValuesOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::kServer:
      return kServerValues;
    case RecordKind::kRedirect:
      return std::span(kTargetValues).first(4);
    default:
      return kTargetValues;
  }
}

// "A will be empty", "A, B and C will be empty": the values of `fields`.
std::string EmptyValues(std::span<const FieldValues> fields) {
  const Texts& texts = TextsOfLanguage();
  std::vector<std::string_view> names;
  for (const FieldValues& field : fields) {
    names.insert(names.end(), field.names.begin(), field.names.begin() + field.count);
  }
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      joined += i + 1 == names.size() ? texts.lastAnd : std::string_view(", ");
    }
    joined += names[i];
  }
  std::string sentence;
  Append(sentence, names.size() == 1 ? texts.willBeEmpty : texts.willAllBeEmpty, {Text(joined)});
  return sentence;
}

// Whether a port is a number from 1 to 65535: decimal digits only.
bool IsPort(std::string_view port) {
  while (port.size() > 1 && port.front() == '0') {
    port.remove_prefix(1);
  }
  if (port.empty() || port.size() > 5 || port == "0") {
    return false;
  }
  std::uint32_t value = 0;
  for (const char digit : port) {
    if (digit < '0' || digit > '9') {
      return false;
    }
    value = value * 10 + static_cast<std::uint32_t>(digit - '0');
  }
  return value <= 65535;
}

// A value that begins with the character that its label ends with, which
// the output then doubles.
void CheckDoubled(std::string& findings, std::string_view pattern, std::string_view value,
                  char labelEnd) {
  if (value.starts_with(labelEnd)) {
    std::string written(1, labelEnd);
    written += value;
    Append(findings, pattern, {Quoted(value), Quoted(written)});
  }
}

// What the check finds in the text of the list: its encoding, on the first
// line, and the bytes that the reader took out of a line.
void ExamineText(ListCheck& check, std::uint64_t number, std::string_view line,
                 const LineDrops& drops, std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  if (number == 1 && !check.encodingSaid) {
    // UTF-16: its byte order mark, or the zero bytes beside the letters of
    // a text in Latin letters.
    const bool utf16 = line.starts_with("\xFF\xFE") || line.starts_with("\xFE\xFF") ||
                       (line.size() >= 4 && ((line[1] == '\0' && line[3] == '\0') ||
                                             (line[0] == '\0' && line[2] == '\0')));
    if (utf16) {
      // Its line ends are CR, 0, LF, 0: no lone CR is news after this.
      Append(findings, texts.utf16);
      check.encodingSaid = true;
      check.carriageReturnLineEndsSaid = true;
      check.loneCarriageReturnSaid = true;
    } else if (line.starts_with("\xEF\xBB\xBF")) {
      Append(findings, texts.utf8Mark);
      check.encodingSaid = true;
    }
  }
  if (drops.carriageReturn != std::string_view::npos) {
    // A record's tag after a lone CR: lines that end with CR alone.
    const bool lineEnd = KindOfLine(line.substr(drops.carriageReturn)) != RecordKind::kNone;
    if (lineEnd && !check.carriageReturnLineEndsSaid) {
      Append(findings, texts.carriageReturnLineEnds);
      check.carriageReturnLineEndsSaid = true;
    } else if (!lineEnd && !check.loneCarriageReturnSaid) {
      Append(findings, texts.loneCarriageReturn);
      check.loneCarriageReturnSaid = true;
    }
  }
  if (drops.endOfText && !check.endOfTextInLineSaid) {
    Append(findings, texts.endOfTextInLine);
    check.endOfTextInLineSaid = true;
  }
}

// A skipped line that is not blank: why.
void ExamineSkipped(std::string_view line, std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  const std::size_t mark = line.find('>');
  if (mark == std::string_view::npos) {
    if (!Trim(line).empty()) {
      Append(findings, texts.skippedNoMark);
    }
    return;
  }
  const std::string_view tag = Trim(line.substr(0, mark));
  if (tag.empty()) {
    Append(findings, texts.skippedNoTag);
  } else {
    Append(findings, texts.skippedTag, {Quoted(tag)});
  }
}

// A name's first use, asked for some work after PrepareFirstUse, so that the
// table's place for it has come from memory meanwhile.
struct PendingName {
  RecordKind kind;
  std::string_view name;
  std::uint64_t hash;
};

PendingName PrepareName(const ListCheck& check, RecordKind kind, std::string_view name) {
  const std::uint64_t hash = NameHash(kind, name);
  PrepareFirstUse(check.names, hash);
  return {kind, name, hash};
}

void ExamineName(ListCheck& check, std::uint64_t number, const PendingName& pending,
                 std::string& findings) {
  if (pending.name.empty()) {
    return;
  }
  if (const std::uint64_t first = FirstUseOfHash(check.names, pending.hash, number); first != 0) {
    const Texts& texts = TextsOfLanguage();
    Append(findings, texts.nameRepeated,
           {Quoted(pending.name), Text(texts.kindNames[static_cast<std::size_t>(pending.kind) - 1]),
            Number(first)});
  }
}

void ExamineFileType(ListCheck& check, std::uint64_t number, std::string_view line,
                     std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  const std::string_view type = line.substr(line.find('>') + 1);
  if (Trim(type).empty()) {
    Append(findings, texts.emptyFileType);
    return;
  }
  const PendingName name =
      PrepareName(check, RecordKind::kFileType, Trim(type.substr(0, type.find('>'))));
  const std::string_view trailing = Trim(type.substr(type.rfind('>') + 1));
  if (!trailing.empty()) {
    Append(findings, texts.trailingTextKept, {Quoted(trailing)});
  }
  ExamineName(check, number, name, findings);
}

// A server, redirect or frame: its fields, taken as the conversion takes
// them, and their values.
void ExamineFields(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                   std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  const std::span<const FieldValues> values = ValuesOf(kind);
  const std::size_t taken = values.size();
  std::array<std::string_view, 5> fields{};
  std::string_view workingLine = line;
  std::size_t present = 0;
  while (present < taken && TakeField(workingLine, fields[present])) {
    ++present;
  }
  const PendingName name = PrepareName(check, kind, Trim(fields[0]));
  if (present < taken) {
    // The working line is what followed the last mark.
    const std::string_view unclosed = Trim(workingLine);
    const std::string empty = EmptyValues(values.subspan(present));
    if (!unclosed.empty()) {
      Append(findings, texts.unclosedText, {Quoted(unclosed), Text(empty)});
    } else {
      Append(findings, texts.fieldsMissing, {Number(present), Number(taken), Text(empty)});
    }
  } else {
    // What follows the mark that closed the last field taken.
    const std::string_view rest = workingLine.substr(1);
    if (rest.find('>') != std::string_view::npos) {
      Append(findings, texts.extraFields, {Number(taken), Quoted(rest)});
    } else if (const std::string_view dropped = Trim(rest); !dropped.empty()) {
      Append(findings, texts.trailingTextDropped, {Quoted(dropped)});
    }
  }

  if (kind == RecordKind::kServer) {
    if (present >= 2) {
      const std::string_view rootPath = Trim(fields[1]);
      if (DrivePart(rootPath).empty()) {
        Append(findings, texts.noDrivePart, {Quoted(rootPath)});
      }
    }
    if (present >= 3) {
      CheckDoubled(findings, texts.startPageDoubled, Trim(fields[2]), '\\');
    }
  } else {
    if (present >= 3 && !IsPort(Trim(fields[2]))) {
      Append(findings, texts.badPort, {Quoted(Trim(fields[2]))});
    }
    if (present >= 4) {
      CheckDoubled(findings, texts.targetPageDoubled, Trim(fields[3]), '/');
    }
  }
  ExamineName(check, number, name, findings);
}

// Eight bytes with a to z made A to Z, all at once: 0x20 comes off each
// byte from 0x61 to 0x7A.
std::uint64_t WithCaseFolded(std::uint64_t bytes) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  const std::uint64_t low7 = bytes & ~kHighBits;
  const std::uint64_t fromA = low7 + (0x80 - 'a') * kOnes;      // high bit: at least 'a'
  const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kOnes;  // high bit: past 'z'
  const std::uint64_t lowercase = fromA & ~pastZ & ~bytes & kHighBits;
  return bytes ^ (lowercase >> 2);
}

std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDu;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53u;
  return value ^ (value >> 33);
}

}  // namespace

std::uint64_t NameHash(RecordKind kind, std::string_view name) {
  // Eight bytes at a time, letter case aside, each taken in with a multiply
  // and mixed once at the end. The last eight bytes of a name longer than
  // eight overlap the ones before; a shorter name comes in two overlapping
  // halves, or byte by byte. The kind and the length come first, so that
  // names that differ only in where the bytes overlap never match.
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
  std::uint64_t hash = (static_cast<std::uint64_t>(kind) << 56 ^ name.size()) * kMultiplier;
  const auto take = [&hash](std::uint64_t bytes) {
    hash = std::rotl((hash ^ WithCaseFolded(bytes)) * kMultiplier, 31);
  };
  const auto load = [](const char* at, std::size_t size) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, size);
    return bytes;
  };
  const std::size_t size = name.size();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      take(load(name.data() + at, 8));
    }
    take(load(name.data() + size - 8, 8));
  } else if (size >= 4) {
    take(load(name.data(), 4) | load(name.data() + size - 4, 4) << 32);
  } else {
    std::uint64_t bytes = 0;
    for (std::size_t at = 0; at < size; ++at) {
      bytes = bytes << 8 | static_cast<unsigned char>(name[at]);
    }
    take(bytes);
  }
  hash = Mixed(hash);
  return hash == 0 ? 1 : hash;
}

namespace {

bool IsEmpty(const NameUses::Entry& entry) { return entry.hashLow == 0 && entry.hashHigh == 0; }

// Doubles the table's room and places every entry anew.
void Grow(NameUses& uses) {
  std::vector<NameUses::Entry> grown(std::max<std::size_t>(uses.entries.size() * 2, 1024));
  const std::size_t mask = grown.size() - 1;
  constexpr std::size_t kAhead = 8;  // entries whose places are asked for in advance
  for (std::size_t i = 0; i < uses.entries.size(); ++i) {
    if (i + kAhead < uses.entries.size()) {
      __builtin_prefetch(&grown[uses.entries[i + kAhead].hashLow & mask], 1);
    }
    const NameUses::Entry& entry = uses.entries[i];
    if (!IsEmpty(entry)) {
      std::size_t slot = entry.hashLow & mask;
      while (!IsEmpty(grown[slot])) {
        slot = (slot + 1) & mask;
      }
      grown[slot] = entry;
    }
  }
  uses.entries = std::move(grown);
}

}  // namespace

void PrepareFirstUse(const NameUses& uses, std::uint64_t hash) {
  if (!uses.entries.empty()) {
    __builtin_prefetch(&uses.entries[static_cast<std::uint32_t>(hash) & (uses.entries.size() - 1)]);
  }
}

std::uint64_t FirstUseOfHash(NameUses& uses, std::uint64_t hash, std::uint64_t line) {
  if (line > UINT32_MAX) {
    return 0;
  }
  if ((uses.used + 1) * 4 > uses.entries.size() * 3) {
    Grow(uses);
  }
  const auto low = static_cast<std::uint32_t>(hash);
  const auto high = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = uses.entries.size() - 1;
  for (std::size_t slot = low & mask;; slot = (slot + 1) & mask) {
    NameUses::Entry& entry = uses.entries[slot];
    if (entry.hashLow == low && entry.hashHigh == high) {
      return entry.line;
    }
    if (IsEmpty(entry)) {
      entry = {low, high, static_cast<std::uint32_t>(line)};
      ++uses.used;
      return 0;
    }
  }
}

std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line) {
  return FirstUseOfHash(uses, NameHash(kind, name), line);
}

void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, std::string& findings) {
  ExamineText(check, number, line, drops, findings);
  switch (kind) {
    case RecordKind::kNone:
      ExamineSkipped(line, findings);
      break;
    case RecordKind::kFileType:
      ExamineFileType(check, number, line, findings);
      break;
    case RecordKind::kServer:
    case RecordKind::kRedirect:
    case RecordKind::kFrame:
      ExamineFields(check, number, line, kind, findings);
      break;
  }
}

void DescribeEndOfList(std::uint64_t unread, bool atLeast, std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  Append(findings, atLeast ? texts.endOfListAtLeast : texts.endOfList, {Number(unread)});
}

void AppendReportLine(std::string& report, std::string_view listName, std::uint64_t number,
                      std::string_view findings, std::string_view line) {
  AppendShown(report, listName, listName.size());
  report += ':';
  AppendNumber(report, number);
  report += ": ";
  report += findings;
  report += ": ";
  AppendShown(report, line, kMostOfLine);
}

std::string_view CheckTextOf(CheckText text) {
  return TextsOfLanguage().checkTexts[static_cast<std::size_t>(text)];
}
