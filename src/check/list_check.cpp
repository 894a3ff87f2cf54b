#include "check/list_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <span>

#include "platform/ascii.h"
#include "text/cp1251.h"
#include "text/messages.h"
#include "text/shown_text.h"

namespace {

// The names of the values that a finding speaks of.
enum class Field { kName, kRootPath, kStartPage, kHost, kPort, kPage, kTitle, kFileType, kMime };
inline constexpr std::size_t kFields = 9;

// The texts of the check, each with "{}" where a value goes, in order.
struct Texts {
  std::array<std::string_view, kFindingKinds> findings;  // by Finding, where one text says it
  std::array<std::string_view, kFindingKinds> labels;    // the summary's, by Finding
  std::array<std::string_view, kFields> fields;
  std::string_view willBeEmpty;     // one label
  std::string_view willAllBeEmpty;  // several
  std::string_view willBe;          // a label, what it will hold
  std::string_view writtenEmpty;    // one label
  std::string_view allWrittenEmpty;
  std::string_view lastAnd;
  std::string_view blankAtStart;
  std::string_view blankAtEnd;
  std::string_view blanksAtBothEnds;
  std::string_view noDrivePart;
  std::string_view driveNotALetter;
  std::string_view notServerAndShare;
  std::string_view startPageDoubled;
  std::string_view targetPageDoubled;
  std::string_view endOfListAtLeast;
  std::array<std::string_view, 4> kindNames;   // server, redirect, frame, file type
  std::array<std::string_view, 7> checkTexts;  // by CheckText
};

constexpr std::size_t At(Finding kind) { return static_cast<std::size_t>(kind); }

// Indexed by Language - 1.
constexpr std::array<Texts, 2> kTexts = {{
    {
        {
            "skipped: {} is not CS, CR, CF or FT",
            "skipped: text, not a record (no \">\"); begin it with \";\" to make it a comment",
            "skipped: no tag before the first \">\"",
            "the record has {} of its {} fields: {}",
            "{} has no closing \">\": {}",
            "fields past the {} it takes are ignored: {}",
            "text after the last \">\" is dropped: {}",
            "text after the last \">\" is kept in the file type: {}",
            "the {} is empty: {}",
            "the {} {} holds a control byte, which is written",
            "",  // blanks: by the end they stand at
            "",  // root paths: by what is wrong
            "the port {} is not a number from 1 to 65535",
            "",  // doubled marks: by the label
            "the name {} is taken by the {} at line {}",
            "the list is saved as UTF-8 with a byte order mark, which hides the first tag; "
            "save it as ANSI text",
            "the list is saved as Unicode (UTF-16); save it as ANSI text",
            "the list is saved as UTF-8: Cyrillic names will reach DUNQ's list as UTF-8 bytes; "
            "save it as ANSI text",
            "the lines end with CR alone and are read as one line; "
            "save the list with CR LF line ends",
            "a CR inside the line is dropped",
            "a Ctrl-Z ends the line's text; the rest of the line is not read",
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {}",
        },
        {
            "skipped, tag not CS, CR, CF or FT",
            "skipped, text without \">\"",
            "skipped, no tag",
            "records with fields missing",
            "fields without a closing \">\"",
            "records with fields past those taken",
            "text after the last \">\" dropped",
            "text after the last \">\" kept in a file type",
            "values written empty",
            "values with control bytes",
            "names with blanks at their ends",
            "root paths without a drive",
            "ports not from 1 to 65535",
            "pages with a doubled \"\\\" or \"/\"",
            "names repeated",
            "UTF-8 byte order mark",
            "Unicode (UTF-16)",
            "UTF-8 text",
            "lines ended by CR alone",
            "CR inside a line",
            "Ctrl-Z inside a line",
            "Ctrl-Z ending the list early",
        },
        {"name", "root path", "start page", "host", "port", "page", "title", "file type",
         "MIME type"},
        "{} will be empty",
        "{} will be empty",
        "{} will be {}",
        "{} will be written empty",
        "{} will be written empty",
        " and ",
        "the {} {} begins with a blank, which is written",
        "the {} {} ends with a blank, which is written",
        "the {} {} begins and ends with blanks, which are written",
        "the root path {} has no drive letter or \\\\server\\share: Root Drive will be empty, "
        "Root Directory {}",
        "the root path {} begins with {}, which is not a drive letter: Root Drive will be {}, "
        "Root Directory {}",
        "the root path {} is not \\\\server\\share: Root Drive will be {}, Root Directory {}",
        "the start page {} begins with \"\\\", so it is written {}",
        "the page {} begins with \"/\", so it is written {}",
        "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {} or more",
        {"server", "redirect", "frame", "file type"},
        {"Settings file: ", "List file: ",
         "List file: not named (\"List File\" of section [Server] is missing or empty)",
         "List file: not named (\"List File\" of section [Server] is longer than any file "
         "name)",
         "The settings file cannot be read:", "Lines reported", "comments"},
    },
    {
        {
            "строка пропущена: {} не CS, CR, CF или FT"_cp1251,
            "строка пропущена: это текст, а не запись (в нём нет \">\"); начните её с \";\", "
            "чтобы она стала комментарием"_cp1251,
            "строка пропущена: перед первым \">\" нет тега"_cp1251,
            "полей в записи {} из {}: {}"_cp1251,
            "после {} нет закрывающего \">\": {}"_cp1251,
            "поля сверх {} не берутся: {}"_cp1251,
            "текст после последнего \">\" отброшен: {}"_cp1251,
            "текст после последнего \">\" вошёл в тип файла: {}"_cp1251,
            "пустое значение ({}): {}"_cp1251,
            "{} {} содержит управляющий байт, и он будет записан"_cp1251,
            "",
            "",
            "порт {} не число от 1 до 65535"_cp1251,
            "",
            "имя {} уже занято: {} в строке {}"_cp1251,
            "список сохранён в UTF-8 с меткой порядка байтов, которая скрывает первый тег; "
            "сохраните его как текст ANSI"_cp1251,
            "список сохранён в Юникоде (UTF-16); сохраните его как текст ANSI"_cp1251,
            "список сохранён в UTF-8: русские имена попадут в список DUNQ байтами UTF-8; "
            "сохраните его как текст ANSI"_cp1251,
            "строки кончаются одним CR и читаются как одна; "
            "сохраните список с концами строк CR LF"_cp1251,
            "CR внутри строки отброшен"_cp1251,
            "Ctrl-Z обрывает текст строки; остаток строки не читается"_cp1251,
            "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {}"_cp1251,
        },
        {
            "пропущено, тег не CS, CR, CF или FT"_cp1251,
            "пропущено, текст без \">\""_cp1251,
            "пропущено, нет тега"_cp1251,
            "записей с недостающими полями"_cp1251,
            "полей без закрывающего \">\""_cp1251,
            "записей с лишними полями"_cp1251,
            "текст после последнего \">\" отброшен"_cp1251,
            "текст после последнего \">\" вошёл в тип файла"_cp1251,
            "пустых значений"_cp1251,
            "значений с управляющими байтами"_cp1251,
            "имён с пробелами по краям"_cp1251,
            "корневых путей без диска"_cp1251,
            "портов не от 1 до 65535"_cp1251,
            "страниц с удвоенным \"\\\" или \"/\""_cp1251,
            "повторённых имён"_cp1251,
            "метка порядка байтов UTF-8"_cp1251,
            "Юникод (UTF-16)"_cp1251,
            "текст в UTF-8"_cp1251,
            "концы строк одним CR"_cp1251,
            "CR внутри строки"_cp1251,
            "Ctrl-Z внутри строки"_cp1251,
            "Ctrl-Z, завершивший список раньше конца"_cp1251,
        },
        {"имя"_cp1251, "корневой путь"_cp1251, "стартовая страница"_cp1251, "хост"_cp1251,
         "порт"_cp1251, "страница"_cp1251, "заголовок"_cp1251, "тип файла"_cp1251,
         "тип MIME"_cp1251},
        "{} будет пустым"_cp1251,
        "{} будут пустыми"_cp1251,
        "в {} будет записано {}"_cp1251,
        "{} будет пустым"_cp1251,
        "{} будут пустыми"_cp1251,
        " и "_cp1251,
        "{} {} начинается с пробела, и он будет записан"_cp1251,
        "{} {} кончается пробелом, и он будет записан"_cp1251,
        "{} {} начинается и кончается пробелами, и они будут записаны"_cp1251,
        "в корневом пути {} нет буквы диска или \\\\server\\share: Root Drive будет пустым, "
        "Root Directory — {}"_cp1251,
        "корневой путь {} начинается с {}, а это не буква диска: Root Drive — {}, "
        "Root Directory — {}"_cp1251,
        "корневой путь {} не вида \\\\server\\share: Root Drive — {}, "
        "Root Directory — {}"_cp1251,
        "стартовая страница {} начинается с \"\\\" и будет записана как {}"_cp1251,
        "страница {} начинается с \"/\" и будет записана как {}"_cp1251,
        "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {} "
        "или больше"_cp1251,
        {"сервер"_cp1251, "редирект"_cp1251, "фрейм"_cp1251, "тип файла"_cp1251},
        {"Файл настроек: "_cp1251, "Файл списка: "_cp1251,
         "Файл списка: не назван (ключа \"List File\" раздела [Server] нет, "
         "или он пуст)"_cp1251,
         "Файл списка: не назван (значение ключа \"List File\" раздела [Server] длиннее "
         "любого имени файла)"_cp1251,
         "Файл настроек не читается:"_cp1251, "Строк в отчёте"_cp1251, "комментарии"_cp1251},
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
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  // (A pointer and a length: a pair of pointers takes the string's general
  // replacement, about 30 instructions more a number.)
  out.append(digits, static_cast<std::size_t>(written.ptr - digits));
}

// `pattern` with each "{}" replaced by the next value, appended to `out`.
void Fill(std::string& out, std::string_view pattern, std::initializer_list<Value> values) {
  const Value* value = values.begin();
  for (std::size_t hole = pattern.find("{}"); hole != std::string_view::npos;
       hole = pattern.find("{}")) {
    out.append(pattern.data(), hole);
    pattern.remove_prefix(hole + 2);
    if (value == values.end()) {
      continue;
    }
    switch (value->form) {
      case Value::Form::kText:
        out += value->text;
        break;
      case Value::Form::kQuoted:
        AppendQuoted(out, value->text, kMostOfValue);
        break;
      case Value::Form::kNumber:
        AppendNumber(out, value->number);
        break;
    }
    ++value;
  }
  out += pattern;
}

// Where the findings of one line go: each after "; " but the first, and
// counted by kind.
struct Findings {
  ListCheck& check;
  std::string& text;
  KindsOfBytes bytes;  // of the line: most hold neither kind, and need no test a value
  const Texts& texts = TextsOfLanguage();

  void Say(Finding kind, std::string_view pattern, std::initializer_list<Value> values = {}) {
    if (!text.empty()) {
      text += "; ";
    }
    Fill(text, pattern, values);
    ++check.found[At(kind)];
  }
  void Say(Finding kind, std::initializer_list<Value> values = {}) {
    Say(kind, texts.findings[At(kind)], values);
  }
  std::string_view FieldName(Field field) const {
    return texts.fields[static_cast<std::size_t>(field)];
  }
};

// A field of a record as the output writes it: its name in findings, the
// labels of the values it makes (a server's root path makes two), the
// mark its label ends with that the output writes before it, if the value
// may begin with it, and whether it is trimmed.
struct FieldOfRecord {
  Field field;
  std::array<std::string_view, 2> labels;
  std::size_t labelCount;
  std::string_view writtenWhenEmpty;  // what its label's value holds when empty
  bool trimmed;
};
constexpr std::array<FieldOfRecord, 3> kServerFields = {{
    {Field::kName, {"Create Server"}, 1, "", false},
    {Field::kRootPath, {"Root Drive", "Root Directory"}, 2, "", true},
    {Field::kStartPage, {"Start Page"}, 1, "\\", true},
}};
constexpr std::array<FieldOfRecord, 4> kRedirectFields = {{
    {Field::kName, {"Create Redirect"}, 1, "", true},
    {Field::kHost, {"Target Host"}, 1, "", true},
    {Field::kPort, {"Target Port"}, 1, "", true},
    {Field::kPage, {"Target Page"}, 1, "/", true},
}};
constexpr std::array<FieldOfRecord, 5> kFrameFields = {{
    {Field::kName, {"Create Frame"}, 1, "", true},
    {Field::kHost, {"Target Host"}, 1, "", true},
    {Field::kPort, {"Target Port"}, 1, "", true},
    {Field::kPage, {"Target Page"}, 1, "/", true},
    {Field::kTitle, {"Frame Title"}, 1, "", true},
}};

constexpr std::span<const FieldOfRecord> FieldsOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::kServer:
      return kServerFields;
    case RecordKind::kRedirect:
      return kRedirectFields;
    default:
      return kFrameFields;
  }
}

// "A, B and C": the names, joined.
std::string Joined(std::span<const std::string_view> names, std::string_view lastAnd) {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      joined += i + 1 == names.size() ? lastAnd : std::string_view(", ");
    }
    joined += names[i];
  }
  return joined;
}

// What the output writes for `fields` when they are missing or empty:
// "A and B will be empty, C will be "\"" (`written`: "will be written
// empty", for values that are there but empty).
std::string EmptyValues(std::span<const FieldOfRecord> fields, bool written) {
  const Texts& texts = TextsOfLanguage();
  std::vector<std::string_view> empty;
  std::string sentence;
  for (const FieldOfRecord& field : fields) {
    if (field.writtenWhenEmpty.empty()) {
      empty.insert(empty.end(), field.labels.begin(), field.labels.begin() + field.labelCount);
    }
  }
  if (!empty.empty()) {
    const std::string_view pattern =
        written ? (empty.size() == 1 ? texts.writtenEmpty : texts.allWrittenEmpty)
                : (empty.size() == 1 ? texts.willBeEmpty : texts.willAllBeEmpty);
    Fill(sentence, pattern, {Text(Joined(empty, texts.lastAnd))});
  }
  for (const FieldOfRecord& field : fields) {
    if (!field.writtenWhenEmpty.empty()) {
      if (!sentence.empty()) {
        sentence += ", ";
      }
      Fill(sentence, texts.willBe, {Text(field.labels[0]), Quoted(field.writtenWhenEmpty)});
    }
  }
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

bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

bool HasControlByte(std::string_view text) { return KindsOfBytesIn(text).control; }

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The bytes a value keeps that a DUNQ list cannot hold: a control byte
// inside it and, for a name that is not trimmed, a blank at either end.
void CheckBytes(Findings& findings, Field field, std::string_view value, bool trimmed) {
  const std::string_view name = findings.FieldName(field);
  if (!trimmed && !value.empty()) {
    const bool atStart = IsBlankByte(value.front());
    const bool atEnd = IsBlankByte(value.back());
    if (atStart || atEnd) {
      const Texts& texts = findings.texts;
      findings.Say(Finding::kBlankAtEnd,
                   atStart && atEnd ? texts.blanksAtBothEnds
                                    : (atStart ? texts.blankAtStart : texts.blankAtEnd),
                   {Text(name), Quoted(value)});
    }
    value = Trim(value);
  }
  if (findings.bytes.control && HasControlByte(value)) {
    findings.Say(Finding::kControlByte, {Text(name), Quoted(value)});
  }
}

// What keeps a root path from giving Root Drive a drive letter or a
// \\server\share.
enum class RootPathFault { kNone, kNoDrivePart, kDriveNotALetter, kNotServerAndShare };

RootPathFault FaultOfRootPath(std::string_view path) {
  const std::string_view drive = DrivePart(path);
  if (drive.empty()) {
    return RootPathFault::kNoDrivePart;
  }
  if (path[1] == ':') {
    return IsLetter(path[0]) ? RootPathFault::kNone : RootPathFault::kDriveNotALetter;
  }
  // "\\server\share": a server and a share, each with a name.
  const std::size_t afterServer = drive.find('\\', 2);
  if (afterServer == std::string_view::npos || afterServer == 2 ||
      afterServer + 1 == drive.size()) {
    return RootPathFault::kNotServerAndShare;
  }
  return RootPathFault::kNone;
}

// A root path that has no drive letter or \\server\share to give Root
// Drive, said with what Root Drive and Root Directory will hold.
void CheckRootPath(Findings& findings, std::string_view path) {
  const Texts& texts = findings.texts;
  const std::string_view drive = DrivePart(path);
  const std::string_view driveLetter = path.substr(0, 1);
  const std::string_view directory = path.substr(std::min<std::size_t>(path.size(), 2));
  switch (FaultOfRootPath(path)) {
    case RootPathFault::kNone:
      break;
    case RootPathFault::kNoDrivePart:
      findings.Say(Finding::kRootPath, texts.noDrivePart, {Quoted(path), Quoted(path)});
      break;
    case RootPathFault::kDriveNotALetter:
      findings.Say(Finding::kRootPath, texts.driveNotALetter,
                   {Quoted(path), Quoted(drive), Quoted(driveLetter), Quoted(directory)});
      break;
    case RootPathFault::kNotServerAndShare:
      findings.Say(Finding::kRootPath, texts.notServerAndShare,
                   {Quoted(path), Quoted(driveLetter), Quoted(directory)});
      break;
  }
}

// A value that begins with the character that its label ends with, which
// the output doubles.
void SayDoubled(Findings& findings, std::string_view pattern, std::string_view value,
                char labelEnd) {
  std::string written(1, labelEnd);
  written += value;
  findings.Say(Finding::kDoubledMark, pattern, {Quoted(value), Quoted(written)});
}

// What the check finds in the text of the list: its encoding, once, and the
// bytes that the reader took out of a line, on every line they were.
void ExamineText(Findings& findings, std::uint64_t number, std::string_view line,
                 const LineDrops& drops, std::string_view listStart) {
  ListCheck& check = findings.check;
  if (number == 1 && !check.encodingSaid) {
    if (LooksLikeUtf16(listStart.empty() ? line : listStart)) {
      findings.Say(Finding::kUtf16);
      check.encodingSaid = true;
      check.utf16 = true;
      return;
    }
    if (line.starts_with("\xEF\xBB\xBF")) {
      findings.Say(Finding::kUtf8ByteOrderMark);
      check.encodingSaid = true;
    }
  }
  if (!check.encodingSaid && !check.utf8Decided && findings.bytes.high) {
    // The first line with such bytes decides: text of an ANSI code page
    // is almost never UTF-8 too.
    check.utf8Decided = true;
    if (IsUtf8WithSequences(line)) {
      findings.Say(Finding::kUtf8);
    }
  }
  if (drops.carriageReturn != std::string_view::npos) {
    // A record's tag after a lone CR: lines that end with CR alone, said
    // once for the list; any other lone CR, on each line.
    const bool lineEnd = KindOfLine(line.substr(drops.carriageReturn)) != RecordKind::kNone;
    if (!lineEnd) {
      findings.Say(Finding::kLoneCarriageReturn);
    } else if (!check.carriageReturnLineEndsSaid) {
      findings.Say(Finding::kCarriageReturnLineEnds);
      check.carriageReturnLineEndsSaid = true;
    }
  }
  if (drops.endOfText) {
    findings.Say(Finding::kEndOfTextInLine);
  }
}

// A skipped line that is not blank: why.
void ExamineSkipped(Findings& findings, std::string_view line) {
  const std::size_t mark = line.find('>');
  if (mark == std::string_view::npos) {
    findings.Say(Finding::kNotARecord);
    return;
  }
  const std::string_view tag = Trim(line.substr(0, mark));
  if (tag.empty()) {
    findings.Say(Finding::kNoTag);
  } else {
    findings.Say(Finding::kNotATag, {Quoted(tag)});
  }
}

// A name's first use, asked for some work after PrepareFirstUse, so that the
// table's place for it has come from memory meanwhile.
PendingName PrepareName(const ListCheck& check, RecordKind kind, std::string_view name) {
  const std::uint64_t hash = NameHash(check.names.key, kind, name);
  PrepareFirstUse(check.names, hash);
  return {kind, name, hash};
}

void ExamineName(Findings& findings, std::uint64_t number, const PendingName& pending) {
  if (pending.name.empty()) {
    return;
  }
  if (const std::uint64_t first = FirstUseOfHash(findings.check.names, pending.hash, number);
      first != 0) {
    findings.Say(Finding::kNameRepeated,
                 {Quoted(pending.name),
                  Text(findings.texts.kindNames[static_cast<std::size_t>(pending.kind) - 1]),
                  Number(first)});
  }
}

// A file type: all of the line after the tag's ">", written with each ">"
// made ":"; its first part, the name, and its second, the MIME type.
void ExamineFileType(Findings& findings, std::uint64_t number, std::string_view line) {
  const std::string_view type = line.substr(line.find('>') + 1);
  const auto sayEmpty = [&findings, type](Field field) {
    std::string written(type);
    std::replace(written.begin(), written.end(), '>', ':');
    std::string consequence;
    Fill(consequence, findings.texts.willBe, {Text("File Type"), Quoted(written)});
    findings.Say(Finding::kEmptyValue, {Text(findings.FieldName(field)), Text(consequence)});
  };
  if (Trim(type).empty()) {
    std::string consequence;
    Fill(consequence, findings.texts.writtenEmpty, {Text("File Type")});
    findings.Say(Finding::kEmptyValue,
                 {Text(findings.FieldName(Field::kFileType)), Text(consequence)});
    return;
  }
  const std::size_t nameEnd = type.find('>');
  const std::string_view name = type.substr(0, nameEnd);
  const PendingName pending = PrepareName(findings.check, RecordKind::kFileType, Trim(name));
  const std::string_view trailing = Trim(type.substr(type.rfind('>') + 1));
  if (!trailing.empty()) {
    findings.Say(Finding::kTextKept, {Quoted(trailing)});
  }
  if (Trim(name).empty()) {
    sayEmpty(Field::kFileType);
  } else {
    CheckBytes(findings, Field::kFileType, name, false);
  }
  if (nameEnd != std::string_view::npos) {
    const std::string_view mime =
        type.substr(nameEnd + 1, type.find('>', nameEnd + 1) - nameEnd - 1);
    if (Trim(mime).empty()) {
      sayEmpty(Field::kMime);
    } else if (findings.bytes.control && HasControlByte(mime)) {
      findings.Say(Finding::kControlByte, {Text(findings.FieldName(Field::kMime)), Quoted(mime)});
    }
  }
  ExamineName(findings, number, pending);
}

// Whether a value that is not empty has the form that its field takes: a
// root path with a drive, a start page or page that does not begin with its
// label's mark, a port number.
bool HasFormOfField(Field field, std::string_view value) {
  switch (field) {
    case Field::kRootPath:
      return FaultOfRootPath(value) == RootPathFault::kNone;
    case Field::kStartPage:
      return !value.starts_with('\\');
    case Field::kPort:
      return IsPort(value);
    case Field::kPage:
      return !value.starts_with('/');
    default:
      return true;
  }
}

// A value of a server, redirect or frame that is there: empty, or with
// bytes or a form that the output does not take as written.
void ExamineValue(Findings& findings, const FieldOfRecord& field, std::string_view raw) {
  const std::string_view value = field.trimmed ? Trim(raw) : raw;
  if (value.empty()) {
    findings.Say(Finding::kEmptyValue, {Text(findings.FieldName(field.field)),
                                        Text(EmptyValues(std::span(&field, 1), true))});
    return;
  }
  CheckBytes(findings, field.field, value, field.trimmed);
  if (HasFormOfField(field.field, value)) {
    return;
  }
  switch (field.field) {
    case Field::kRootPath:
      CheckRootPath(findings, value);
      break;
    case Field::kStartPage:
      SayDoubled(findings, findings.texts.startPageDoubled, value, '\\');
      break;
    case Field::kPort:
      findings.Say(Finding::kBadPort, {Quoted(value)});
      break;
    case Field::kPage:
      SayDoubled(findings, findings.texts.targetPageDoubled, value, '/');
      break;
    default:
      break;
  }
}

// A server, redirect or frame: its fields, taken as the conversion takes
// them, and their values.
void ExamineFields(Findings& findings, std::uint64_t number, std::string_view line,
                   RecordKind kind) {
  const std::span<const FieldOfRecord> fieldsOfRecord = FieldsOf(kind);
  const std::size_t taken = fieldsOfRecord.size();
  std::array<std::string_view, 5> fields{};
  std::string_view workingLine = line;
  std::size_t present = 0;
  while (present < taken && TakeField(workingLine, fields[present])) {
    ++present;
  }
  // A server's name is kept as it stands; the test of repeats takes it
  // trimmed, as the other kinds' names are.
  const PendingName name = PrepareName(findings.check, kind, Trim(fields[0]));
  if (present < taken) {
    // The working line is what followed the last mark.
    const std::string_view unclosed = Trim(workingLine);
    const std::string empty = EmptyValues(fieldsOfRecord.subspan(present), false);
    if (!unclosed.empty()) {
      findings.Say(Finding::kNoClosingMark, {Quoted(unclosed), Text(empty)});
    } else {
      findings.Say(Finding::kFieldsMissing, {Number(present), Number(taken), Text(empty)});
    }
  } else {
    // What follows the mark that closed the last field taken.
    const std::string_view rest = workingLine.substr(1);
    if (rest.find('>') != std::string_view::npos) {
      findings.Say(Finding::kFieldsIgnored, {Number(taken), Quoted(rest)});
    } else if (const std::string_view dropped = Trim(rest); !dropped.empty()) {
      findings.Say(Finding::kTextDropped, {Quoted(dropped)});
    }
  }
  for (std::size_t i = 0; i < present; ++i) {
    ExamineValue(findings, fieldsOfRecord[i], fields[i]);
  }
  ExamineName(findings, number, name);
}

// The quick look at a scanned line of a record of kind kKind, from the
// marks that its scan found: whether it is a record whose every value the
// conversion writes as it stands, by the rules that the examination of a
// whole line applies, so that only the repeat of its name is left to test;
// `name` is then its name. Most lines of a list are such records. It takes
// no line that a rule might find fault with, nor any that needs a search: a
// blank at either end of a value, a mark more or less than the fields take,
// text after the last one; those lines are examined whole.
template <RecordKind kKind>
bool IsCleanScannedRecord(std::string_view line, const LineScan& scan, std::string_view& name) {
  // The tag's mark and the one that closes each field taken: a file type's
  // name and MIME type, and what may follow them, closed by a mark at the
  // end of the line.
  constexpr std::size_t kTaken = kKind == RecordKind::kFileType ? 2 : FieldsOf(kKind).size();
  std::string_view values[kTaken];
  MarkLook look = scan.FirstLook();
  if (!HasMark(scan, look)) {
    return false;
  }
  std::size_t opening = TakeMark(look);
  for (std::string_view& value : values) {
    if (!HasMark(scan, look)) {
      return false;
    }
    const std::size_t closing = TakeMark(look);
    value = std::string_view(line.data() + opening + 1, closing - opening - 1);
    if (value.empty() || IsBlankByte(value.front()) || IsBlankByte(value.back())) {
      return false;
    }
    opening = closing;
  }
  if (line.back() != '>' || (kKind != RecordKind::kFileType && opening + 1 != line.size())) {
    return false;
  }
  name = values[0];
  if constexpr (kKind == RecordKind::kServer) {
    return HasFormOfField(Field::kRootPath, values[1]) &&
           HasFormOfField(Field::kStartPage, values[2]);
  } else if constexpr (kKind == RecordKind::kRedirect || kKind == RecordKind::kFrame) {
    return HasFormOfField(Field::kPort, values[2]) && HasFormOfField(Field::kPage, values[3]);
  } else {
    return true;
  }
}

bool IsCleanScannedRecord(std::string_view line, RecordKind kind, const LineScan& scan,
                          std::string_view& name) {
  switch (kind) {
    case RecordKind::kServer:
      return IsCleanScannedRecord<RecordKind::kServer>(line, scan, name);
    case RecordKind::kRedirect:
      return IsCleanScannedRecord<RecordKind::kRedirect>(line, scan, name);
    case RecordKind::kFrame:
      return IsCleanScannedRecord<RecordKind::kFrame>(line, scan, name);
    case RecordKind::kFileType:
      return IsCleanScannedRecord<RecordKind::kFileType>(line, scan, name);
    case RecordKind::kNone:
      break;
  }
  return false;
}

}  // namespace

bool IsComment(std::string_view line) {
  const std::string_view text = Trim(line);
  return text.starts_with(';') || text.starts_with('#') || text.starts_with("//");
}

void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, std::string& findingsText, std::string_view listStart) {
  if (check.utf16) {
    return;
  }
  Findings findings{check, findingsText, KindsOfBytesIn(line)};
  if (kind == RecordKind::kNone && IsComment(line)) {
    // A comment loses nothing; what it says of the list's text is said.
    ++check.comments;
    ExamineText(findings, number, line, LineDrops{}, listStart);
    return;
  }
  ExamineText(findings, number, line, drops, listStart);
  if (check.utf16) {
    return;
  }
  switch (kind) {
    case RecordKind::kNone:
      if (!Trim(line).empty()) {
        ExamineSkipped(findings, line);
      }
      break;
    case RecordKind::kFileType:
      ExamineFileType(findings, number, line);
      break;
    case RecordKind::kServer:
    case RecordKind::kRedirect:
    case RecordKind::kFrame:
      ExamineFields(findings, number, line, kind);
      break;
  }
}

bool QueueScannedLine(ListCheck& check, std::uint64_t number, std::string_view line,
                      RecordKind kind, const LineScan& scan) {
  if (check.plainOnly || kind == RecordKind::kNone || number == 1 || check.utf16) {
    return false;
  }
  // A 0x7F is a control byte that the scan does not mark; the first line
  // with a byte from 0x80 on decides whether the list is UTF-8.
  if (HasByteFrom7F(line) &&
      ((!check.encodingSaid && !check.utf8Decided) || KindsOfBytesIn(line).control)) {
    return false;
  }
  std::string_view name;
  if (!IsCleanScannedRecord(line, kind, scan, name)) {
    return false;
  }
  check.queued[(check.queueBegin + check.queueSize) % ListCheck::kQueuedNames] = {
      number, line, PrepareName(check, kind, name)};
  ++check.queueSize;
  return true;
}

bool TestQueuedName(ListCheck& check, std::uint64_t& number, std::string_view& line,
                    std::string& findingsText) {
  if (check.queueSize == 0) {
    return false;
  }
  const QueuedName& queued = check.queued[check.queueBegin];
  check.queueBegin = (check.queueBegin + 1) % ListCheck::kQueuedNames;
  --check.queueSize;
  number = queued.number;
  line = queued.line;
  findingsText.clear();
  Findings findings{check, findingsText, {}};
  ExamineName(findings, number, queued.name);
  return true;
}

void DescribeEndOfTextInLine(ListCheck& check, std::string& findingsText) {
  Findings findings{check, findingsText, {}};
  findings.Say(Finding::kEndOfTextInLine);
}

void DescribeEndOfList(ListCheck& check, std::uint64_t unread, bool atLeast,
                       std::string& findingsText) {
  Findings findings{check, findingsText, {}};
  if (atLeast) {
    findings.Say(Finding::kEndOfList, findings.texts.endOfListAtLeast, {Number(unread)});
  } else {
    findings.Say(Finding::kEndOfList, {Number(unread)});
  }
}

void AppendReportLine(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::string_view findings, std::string_view line) {
  report += shownListName;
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

std::string_view FindingLabel(Finding kind) { return TextsOfLanguage().labels[At(kind)]; }
