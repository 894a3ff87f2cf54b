#include "check/list_check.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "run/cp1251.h"
#include "run/messages.h"
#include "run/shown_text.h"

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

std::string Quoted(std::string_view value) {
  std::string quoted;
  AppendQuoted(quoted, value, kMostOfValue);
  return quoted;
}

// Appends a finding: `pattern` with each "{}" replaced by the next value.
void Append(std::string& findings, std::string_view pattern,
            std::initializer_list<std::string_view> values = {}) {
  if (!findings.empty()) {
    findings += "; ";
  }
  const auto* value = values.begin();
  for (std::size_t hole = pattern.find("{}"); hole != std::string_view::npos;
       hole = pattern.find("{}")) {
    findings += pattern.substr(0, hole);
    findings += value != values.end() ? *value++ : std::string_view();
    pattern.remove_prefix(hole + 2);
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
constexpr std::array<FieldValues, 5> kRedirectValues = {{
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
      return std::span(kRedirectValues).first(4);
    default:
      return kRedirectValues;
  }
}

// "A will be empty", "A, B and C will be empty": the values of the fields
// from `first` on.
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
  Append(sentence, names.size() == 1 ? texts.willBeEmpty : texts.willAllBeEmpty, {joined});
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

// The position of the mark that closes field `field` (from 0) of a line
// whose tag's mark is at `tagMark`: the line's mark number `field` + 1.
std::size_t ClosingMark(std::string_view line, std::size_t tagMark, std::size_t field) {
  std::size_t mark = tagMark;
  for (std::size_t i = 0; i <= field; ++i) {
    mark = line.find('>', mark + 1);
  }
  return mark;
}

std::string Number(std::uint64_t number) { return std::to_string(number); }

void ExamineName(ListCheck& check, std::uint64_t number, RecordKind kind, std::string_view name,
                 std::string& findings) {
  if (name.empty()) {
    return;
  }
  if (const std::uint64_t first = FirstUse(check.names, kind, name, number); first != 0) {
    const Texts& texts = TextsOfLanguage();
    Append(findings, texts.nameRepeated,
           {Quoted(name), texts.kindNames[static_cast<std::size_t>(kind) - 1], Number(first)});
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
  const std::string_view trailing = Trim(type.substr(type.rfind('>') + 1));
  if (!trailing.empty()) {
    Append(findings, texts.trailingTextKept, {Quoted(trailing)});
  }
  ExamineName(check, number, RecordKind::kFileType, Trim(type.substr(0, type.find('>'))), findings);
}

// A server, redirect or frame: its fields, taken as the conversion takes
// them, and their values.
void ExamineFields(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                   std::string& findings) {
  const Texts& texts = TextsOfLanguage();
  const std::span<const FieldValues> values = ValuesOf(kind);
  const std::size_t taken = values.size();
  const std::size_t tagMark = line.find('>');
  // Each field is closed by a mark after the tag's.
  const auto marks = static_cast<std::size_t>(std::count(line.begin(), line.end(), '>'));
  const std::size_t present = std::min(marks - 1, taken);
  const std::string_view trailing = Trim(line.substr(line.rfind('>') + 1));
  if (present < taken) {
    const std::string empty = EmptyValues(values.subspan(present));
    if (!trailing.empty()) {
      Append(findings, texts.unclosedText, {Quoted(trailing), empty});
    } else {
      Append(findings, texts.fieldsMissing, {Number(present), Number(taken), empty});
    }
  } else if (marks - 1 > taken) {
    const std::string_view ignored = line.substr(ClosingMark(line, tagMark, taken - 1) + 1);
    Append(findings, texts.extraFields, {Number(taken), Quoted(ignored)});
  } else if (!trailing.empty()) {
    Append(findings, texts.trailingTextDropped, {Quoted(trailing)});
  }

  std::array<std::string_view, 5> fields{};
  std::string_view workingLine = line;
  for (std::size_t i = 0; i < present; ++i) {
    fields[i] = NextField(workingLine);
  }
  if (present >= 1) {
    ExamineName(check, number, kind, Trim(fields[0]), findings);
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
    return;
  }
  if (present >= 3 && !IsPort(Trim(fields[2]))) {
    Append(findings, texts.badPort, {Quoted(Trim(fields[2]))});
  }
  if (present >= 4) {
    CheckDoubled(findings, texts.targetPageDoubled, Trim(fields[3]), '/');
  }
}

std::uint64_t HashOfName(RecordKind kind, std::string_view name) {
  // FNV-1a over the kind and the name with a to z made A to Z.
  std::uint64_t hash = 0xCBF29CE484222325u ^ static_cast<std::uint64_t>(kind);
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    hash = (hash ^ (byte >= 'a' && byte <= 'z' ? byte - 0x20u : byte)) * 0x100000001B3u;
  }
  return hash == 0 ? 1 : hash;
}

}  // namespace

std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line) {
  if (line > UINT32_MAX) {
    return 0;
  }
  if ((uses.used + 1) * 4 > uses.entries.size() * 3) {
    std::vector<NameUses::Entry> grown(std::max<std::size_t>(uses.entries.size() * 2, 1024));
    const std::size_t mask = grown.size() - 1;
    for (const NameUses::Entry& entry : uses.entries) {
      if (entry.hashLow != 0 || entry.hashHigh != 0) {
        std::size_t slot = entry.hashLow & mask;
        while (grown[slot].hashLow != 0 || grown[slot].hashHigh != 0) {
          slot = (slot + 1) & mask;
        }
        grown[slot] = entry;
      }
    }
    uses.entries = std::move(grown);
  }
  const std::uint64_t hash = HashOfName(kind, name);
  const auto low = static_cast<std::uint32_t>(hash);
  const auto high = static_cast<std::uint32_t>(hash >> 32);
  const std::size_t mask = uses.entries.size() - 1;
  for (std::size_t slot = low & mask;; slot = (slot + 1) & mask) {
    NameUses::Entry& entry = uses.entries[slot];
    if (entry.hashLow == low && entry.hashHigh == high) {
      return entry.line;
    }
    if (entry.hashLow == 0 && entry.hashHigh == 0) {
      entry = {low, high, static_cast<std::uint32_t>(line)};
      ++uses.used;
      return 0;
    }
  }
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

void DescribeEndOfList(std::uint64_t unread, std::string& findings) {
  Append(findings, TextsOfLanguage().endOfList, {Number(unread)});
}

std::string ReportLine(std::string_view listName, std::uint64_t number, std::string_view findings,
                       std::string_view line) {
  std::string report;
  AppendShown(report, listName, listName.size());
  report += ':';
  report += Number(number);
  report += ": ";
  report += findings;
  report += ": ";
  AppendShown(report, line, kMostOfLine);
  return report;
}

std::string_view CheckTextOf(CheckText text) {
  return TextsOfLanguage().checkTexts[static_cast<std::size_t>(text)];
}
