#include "check/list_check.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "check/mend.h"
#include "platform/ascii.h"

namespace {

static_assert(kFindingKinds <= 32, "the kinds said on a line are bits of a word");

// Where the findings of one line go: each after "; " but the first, the
// first one's column kept, and the line counted once for each kind.
// The findings whose place is not a byte that a lone CR moved on: the CR's
// own, and the list's text, said at its start.
constexpr std::uint32_t kPlacedBeforeCarriageReturn =
    1U << FindingIndex(Finding::kLoneCarriageReturn) |
    1U << FindingIndex(Finding::kCarriageReturnLineEnds) |
    1U << FindingIndex(Finding::kRecordAfterCarriageReturn) | 1U << FindingIndex(Finding::kUtf16) |
    1U << FindingIndex(Finding::kUtf8ByteOrderMark);

struct Findings {
  ListCheck& check;
  LineFindings& found;
  std::string_view line;
  KindsOfBytes bytes;  // of the line: most hold neither kind, and need no test a value
  const Texts& texts = TextsOfLanguage();
  // Where the reader took a lone CR out of the line: a fault past it stands
  // one byte further on in the file.
  std::size_t carriageReturn = std::string_view::npos;

  // Where `part`, a view of the line, begins in it: its offset from 0.
  std::size_t At(std::string_view part) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(line.data());
    const auto at = reinterpret_cast<std::uintptr_t>(part.data());
    return at >= begin && at - begin <= line.size() ? at - begin : line.size();
  }
  // Says a finding whose fault begins at offset `at` of the line.
  void Say(Finding kind, std::size_t at, std::string_view pattern,
           std::initializer_list<Value> values = {}) {
    if (found.text.empty()) {
      const bool pastCarriageReturn =
          at >= carriageReturn && (kPlacedBeforeCarriageReturn & (1U << FindingIndex(kind))) == 0;
      found.column = at + (pastCarriageReturn ? 2 : 1);
    } else {
      found.text += "; ";
    }
    Fill(found.text, pattern, values);
    const std::uint32_t bit = 1U << FindingIndex(kind);
    if ((found.kinds & bit) == 0) {
      found.kinds |= bit;
      ++check.found[FindingIndex(kind)];
    }
  }
  void Say(Finding kind, std::size_t at, std::initializer_list<Value> values = {}) {
    Say(kind, at, texts.findings[FindingIndex(kind)], values);
  }
  std::string_view FieldName(Field field) const {
    return texts.fields[static_cast<std::size_t>(field)];
  }
};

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

// Where the first control byte of `text` stands; npos where none does.
std::size_t FirstControlByte(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto code = static_cast<unsigned char>(text[at]);
    if (code < 0x20 || code == 0x7F) {
      return at;
    }
  }
  return std::string_view::npos;
}

// Where the first byte from 0x80 on stands in `text`, which has one.
std::size_t FirstHighByte(std::string_view text) {
  std::size_t at = 0;
  while (static_cast<unsigned char>(text[at]) < 0x80) {
    ++at;
  }
  return at;
}

// A control byte inside a value, which the output writes, said at the first.
void SayControlByte(Findings& findings, Field field, std::string_view value) {
  if (!findings.bytes.control) {
    return;
  }
  if (const std::size_t control = FirstControlByte(value); control != std::string_view::npos) {
    findings.Say(Finding::kControlByte, findings.At(value) + control,
                 {Text(findings.FieldName(field)), Quoted(value)});
  }
}

// The bytes a value keeps that a DUNQ list cannot hold: a control byte
// inside it and, for a name that is not trimmed, a blank at either end.
void CheckBytes(Findings& findings, Field field, std::string_view value, bool trimmed) {
  const std::string_view name = findings.FieldName(field);
  if (!trimmed && !value.empty()) {
    // Blanks are spaces and tabs; any other control byte at an end is
    // said as the control byte it is, below.
    const bool atStart = IsSpaceOrTab(value.front());
    const bool atEnd = IsSpaceOrTab(value.back());
    if (atStart || atEnd) {
      const Texts& texts = findings.texts;
      const std::string_view inner = TrimSpacesAndTabs(value);
      findings.Say(Finding::kBlankAtEnd, findings.At(atStart ? value : value.substr(inner.size())),
                   atStart && atEnd ? texts.blanksAtBothEnds
                                    : (atStart ? texts.blankAtStart : texts.blankAtEnd),
                   {Text(name), Quoted(value)});
    }
    value = TrimSpacesAndTabs(value);
  }
  SayControlByte(findings, field, value);
}

// A non-breaking or zero-width space at either end of a value, which the
// output writes: said as what it is. Gives the value without them.
std::string_view CheckInvisibleSpaces(Findings& findings, Field field, std::string_view value) {
  if (!findings.bytes.high) {
    return value;
  }
  std::size_t startSize = 0;
  std::size_t endSize = 0;
  const ListText list = findings.check.text;
  const InvisibleSpace atStart = InvisibleSpaceAtStart(value, startSize, list);
  const InvisibleSpace atEnd = InvisibleSpaceAtEnd(value, endSize, list);
  if (atStart == InvisibleSpace::kNone && atEnd == InvisibleSpace::kNone) {
    return value;
  }
  const Texts& texts = findings.texts;
  const InvisibleSpace first = atStart != InvisibleSpace::kNone ? atStart : atEnd;
  const std::string_view where = atStart == InvisibleSpace::kNone ? texts.atEnd
                                 : atEnd == InvisibleSpace::kNone ? texts.atStart
                                                                  : texts.atBothEnds;
  findings.Say(
      Finding::kInvisibleSpace,
      findings.At(atStart != InvisibleSpace::kNone ? value : value.substr(value.size() - endSize)),
      {Text(findings.FieldName(field)), Quoted(value),
       Text(first == InvisibleSpace::kZeroWidth ? texts.zeroWidthSpace : texts.nonBreakingSpace),
       Text(where)});
  return TrimBlanksAndInvisibleSpaces(value, list);
}

// A root path that has no drive letter or \\server\share to give Root
// Drive, said with what Root Drive and Root Directory will hold.
void CheckRootPath(Findings& findings, std::string_view path) {
  const Texts& texts = findings.texts;
  const std::size_t at = findings.At(path);
  const std::string_view drive = DrivePart(path);
  const std::string_view driveLetter = path.substr(0, 1);
  const std::string_view directory = path.substr(std::min<std::size_t>(path.size(), 2));
  switch (FaultOfRootPath(path)) {
    case RootPathFault::kNone:
      break;
    case RootPathFault::kNoDrivePart: {
      // Said as what it is where it is a path in quotes, or an address.
      const std::string_view pattern = path.starts_with('"') ? texts.rootPathQuoted
                                       : EqualsIgnoringAsciiCase(path.substr(0, 5), "file:")
                                           ? texts.rootPathAddress
                                           : texts.noDrivePart;
      findings.Say(Finding::kRootPath, at, pattern, {Quoted(path), Quoted(path)});
      break;
    }
    case RootPathFault::kDriveNotALetter:
      findings.Say(Finding::kRootPath, at, texts.driveNotALetter,
                   {Quoted(path), Quoted(drive), Quoted(driveLetter), Quoted(directory)});
      break;
    case RootPathFault::kNotServerAndShare:
      findings.Say(Finding::kRootPath, at, texts.notServerAndShare,
                   {Quoted(path), Quoted(driveLetter), Quoted(directory)});
      break;
  }
}

// A page that begins with "\\" or "/": the output writes its label's mark,
// `labelEnd`, before it, which doubles the one or stands before the other.
void SayDoubled(Findings& findings, std::string_view pattern, std::string_view value,
                char labelEnd) {
  std::string written(1, labelEnd);
  written += value;
  findings.Say(Finding::kDoubledMark, findings.At(value), pattern,
               {Quoted(value), Quoted(value.substr(0, 1)), Quoted(written)});
}

// What the check finds in the text of the list: its encoding, once; the
// bytes that the reader took out of a line, on every line they were (of a
// comment, only a record that a CR hid in it); and runs of zero bytes.
void ExamineText(Findings& findings, std::uint64_t number, std::string_view line,
                 const LineDrops& drops, std::string_view listStart, bool comment) {
  ListCheck& check = findings.check;
  if (number == 1 && !check.encodingSaid) {
    if (LooksLikeUtf16(listStart.empty() ? line : listStart)) {
      findings.Say(Finding::kUtf16, 0);
      check.encodingSaid = true;
      check.utf16 = true;
      return;
    }
    if (line.starts_with("\xEF\xBB\xBF")) {
      if (IsAnsiAfterByteOrderMark(listStart.empty() ? line : listStart)) {
        findings.Say(Finding::kUtf8ByteOrderMark, 0, findings.texts.byteOrderMarkBeforeAnsi);
      } else {
        findings.Say(Finding::kUtf8ByteOrderMark, 0);
        check.text = ListText::kUtf8;
      }
      check.encodingSaid = true;
    }
  }
  if (!check.encodingSaid && !check.utf8Decided && findings.bytes.high) {
    // The first line with such bytes decides: text of an ANSI code page
    // is almost never UTF-8 too.
    check.utf8Decided = true;
    if (IsUtf8WithSequences(line)) {
      const std::size_t first = FirstHighByte(line);
      findings.Say(Finding::kUtf8, first, {Text(CodePointOf(line.substr(first)))});
      check.text = ListText::kUtf8;
    } else if (LooksLikeDos866(line)) {
      findings.Say(Finding::kDos866, FirstHighByte(line));
      check.text = ListText::kDos866;
    }
  }
  // CRs just before the line break (CR CR LF, as some tools end every
  // line) are part of it: the line loses nothing.
  if (drops.carriageReturn != std::string_view::npos && drops.carriageReturn < line.size()) {
    const std::string_view after = line.substr(drops.carriageReturn);
    const RecordKind hidden = KindOfLine(after);
    if (hidden == RecordKind::kNone) {
      if (!comment) {
        findings.Say(Finding::kLoneCarriageReturn, drops.carriageReturn);
      }
    } else if (number == 1 &&
               (listStart.empty() ? line : listStart).find('\n') == std::string_view::npos) {
      // A record's tag after a CR in a list with no line feed: its lines
      // end with CR alone, and are all read as its first.
      findings.Say(Finding::kCarriageReturnLineEnds, drops.carriageReturn);
    } else {
      // A record that a lone CR hid in this line: what it loses, on every
      // line it happens.
      std::string_view name = after.substr(after.find('>') + 1);
      name = Trim(name.substr(0, name.find('>')));
      const Texts& texts = findings.texts;
      findings.Say(Finding::kRecordAfterCarriageReturn, drops.carriageReturn,
                   {Text(texts.kindNames[static_cast<std::size_t>(hidden) - 1]), Quoted(name),
                    Text(comment ? texts.inTheComment : texts.inThisLine)});
    }
  }
  if (findings.bytes.control) {
    if (const std::size_t zeros = line.find(std::string_view("\0\0", 2));
        zeros != std::string_view::npos) {
      findings.Say(Finding::kZeroBytes, zeros);
    }
  }
  if (drops.endOfText && !comment) {
    // The 0x1A stood where the line's text ends.
    findings.Say(Finding::kEndOfTextInLine, line.size());
  }
}

// A skipped line that is not blank: why.
void ExamineSkipped(Findings& findings, std::string_view line) {
  const std::size_t mark = line.find('>');
  if (mark == std::string_view::npos) {
    // A record that a spreadsheet split into cells, maybe quoted: a tag,
    // then ";" or a tab where its ">" should be.
    std::string_view text = Trim(line);
    const std::size_t cut = text.find_first_of(";\t");
    std::string_view tag = text.substr(0, cut);
    if (tag.size() == 4 && tag.starts_with('"') && tag.ends_with('"')) {
      tag = tag.substr(1, 2);
    } else if (tag.starts_with('"')) {
      tag.remove_prefix(1);
    }
    if (cut != std::string_view::npos && KindOfLine(std::string(tag) + '>') != RecordKind::kNone) {
      const Texts& texts = findings.texts;
      findings.Say(Finding::kNotARecord, findings.At(text.substr(cut)), texts.fieldsSplit,
                   {Text(text[cut] == ';' ? std::string_view("\";\"") : texts.tabs)});
      return;
    }
    // A record copied from a web page's text, its marks escaped.
    if (const std::size_t escaped = line.find("&gt;"); escaped != std::string_view::npos) {
      findings.Say(Finding::kNotARecord, escaped, findings.texts.marksEscaped);
      return;
    }
    findings.Say(Finding::kNotARecord, findings.At(Trim(line)));
    return;
  }
  const std::string_view tag = Trim(line.substr(0, mark));
  if (tag.empty()) {
    findings.Say(Finding::kNoTag, mark);
  } else if (tag.starts_with('"') &&
             KindOfLine(std::string(tag.substr(1)) + '>') != RecordKind::kNone) {
    findings.Say(Finding::kNotATag, findings.At(tag), findings.texts.recordQuoted);
  } else if (tag.starts_with('<') && tag.size() > 1) {
    findings.Say(Finding::kNotATag, findings.At(tag), findings.texts.webPageTag, {Quoted(tag)});
  } else {
    findings.Say(Finding::kNotATag, findings.At(tag), {Quoted(tag)});
  }
}

// PrepareName's way for a list of UTF-8 or code page 866, whose letters past
// ASCII are made capital by its own code page's rules, not the ANSI one's;
// and for a check of a mend alone, which tests no name (an empty one).
[[gnu::cold, gnu::noinline]] PendingName PrepareNameOfOtherText(const ListCheck& check,
                                                                RecordKind kind,
                                                                std::string_view name) {
  if (!check.testsNames) {
    return {kind, {}, 0};
  }
  const std::uint64_t hash =
      HasByteFrom7F(name)
          ? NameHash(check.names.key, kind, WithCapitalLettersOf(check.text, name), false)
          : NameHash(check.names.key, kind, name);
  PrepareFirstUse(check.names, hash);
  return {kind, name, hash};
}

// A name's first use, asked for some work after PrepareFirstUse, so that the
// table's place for it has come from memory meanwhile.
[[gnu::always_inline]] inline PendingName PrepareName(const ListCheck& check, RecordKind kind,
                                                      std::string_view name) {
  if (check.text != ListText::kAnsi || !check.testsNames) [[unlikely]] {
    return PrepareNameOfOtherText(check, kind, name);
  }
  const std::uint64_t hash = NameHash(check.names.key, kind, name);
  PrepareFirstUse(check.names, hash);
  return {kind, name, hash};
}

// A name used first at line `first` by a record of its kind.
void SayRepeated(Findings& findings, const PendingName& pending, std::uint64_t first) {
  findings.Say(
      Finding::kNameRepeated, findings.At(pending.name),
      {Quoted(pending.name),
       Text(findings.texts.kindNames[static_cast<std::size_t>(pending.kind) - 1]), Number(first)});
}

void ExamineName(Findings& findings, std::uint64_t number, const PendingName& pending) {
  if (pending.name.empty()) {
    return;
  }
  if (const std::uint64_t first = FirstUseOfHash(findings.check.names, pending.hash, number);
      first != 0) {
    SayRepeated(findings, pending, first);
  }
}

// A file type: all of the line after the tag's ">", written with each ">"
// made ":"; its first part, the name, and its second, the MIME type.
void ExamineFileType(Findings& findings, std::uint64_t number, std::string_view line) {
  const std::string_view type = line.substr(line.find('>') + 1);
  // An empty part `value` of the file type, said where it stands.
  const auto sayEmpty = [&findings, type](Field field, std::string_view value) {
    std::string written(type);
    std::replace(written.begin(), written.end(), '>', ':');
    std::string consequence;
    Fill(consequence, findings.texts.willBe, {Text("File Type"), Quoted(written)});
    findings.Say(Finding::kEmptyValue, findings.At(value),
                 {Text(findings.FieldName(field)), Text(consequence)});
  };
  if (Trim(type).empty()) {
    std::string consequence;
    Fill(consequence, findings.texts.writtenEmpty, {Text("File Type")});
    findings.Say(Finding::kEmptyValue, findings.At(type),
                 {Text(findings.FieldName(Field::kFileType)), Text(consequence)});
    return;
  }
  const std::size_t nameEnd = type.find('>');
  const std::string_view name = type.substr(0, nameEnd);
  const PendingName pending = PrepareName(findings.check, RecordKind::kFileType, Trim(name));
  if (nameEnd == std::string_view::npos) {
    // No MIME type: the name is all that is written.
    std::string consequence;
    Fill(consequence, findings.texts.willBe, {Text("File Type"), Quoted(type)});
    findings.Say(Finding::kNoClosingMark, findings.At(Trim(type)),
                 {Quoted(Trim(type)), Text(consequence)});
  } else if (const std::string_view trailing = type.substr(type.rfind('>') + 1);
             !trailing.empty()) {
    // Written as it stands, blanks and control bytes too.
    findings.Say(Finding::kTextKept, findings.At(trailing), {Quoted(trailing)});
  }
  if (Trim(name).empty()) {
    sayEmpty(Field::kFileType, name);
  } else {
    CheckBytes(findings, Field::kFileType, name, false);
    CheckInvisibleSpaces(findings, Field::kFileType, TrimSpacesAndTabs(name));
  }
  if (nameEnd != std::string_view::npos) {
    const std::string_view mime =
        type.substr(nameEnd + 1, type.find('>', nameEnd + 1) - nameEnd - 1);
    if (Trim(mime).empty()) {
      sayEmpty(Field::kMime, mime);
    } else {
      SayControlByte(findings, Field::kMime, mime);
      CheckInvisibleSpaces(findings, Field::kMime, TrimSpacesAndTabs(mime));
    }
  }
  ExamineName(findings, number, pending);
}

// A value of a server, redirect or frame that is there: empty, or with
// bytes or a form that the output does not take as written.
void ExamineValue(Findings& findings, const FieldOfRecord& field, std::string_view raw) {
  const std::string_view value = field.trimmed ? Trim(raw) : raw;
  if (value.empty()) {
    findings.Say(
        Finding::kEmptyValue, findings.At(raw),
        {Text(findings.FieldName(field.field)), Text(EmptyValues(std::span(&field, 1), true))});
    return;
  }
  CheckBytes(findings, field.field, value, field.trimmed);
  // The rules of its form, for what it holds between invisible spaces.
  const std::string_view inner =
      CheckInvisibleSpaces(findings, field.field, field.trimmed ? value : TrimSpacesAndTabs(value));
  if (inner.empty() || HasFormOfField(field.field, inner)) {
    return;
  }
  switch (field.field) {
    case Field::kRootPath:
      CheckRootPath(findings, inner);
      break;
    case Field::kStartPage:
      SayDoubled(findings, findings.texts.startPageDoubled, inner, '\\');
      break;
    case Field::kPort:
      findings.Say(Finding::kBadPort, findings.At(inner), {Quoted(inner)});
      break;
    case Field::kPage:
      SayDoubled(findings, findings.texts.targetPageDoubled, inner, '/');
      break;
    default:
      break;
  }
}

// A ">" typed inside a value of a record with fields past those it takes,
// where the fields after it show it: each has moved on by one, so that a
// root path stands where a server's start page goes, or a port where a
// page goes. Said at the ">" after the name.
void SayMarkInValue(Findings& findings, RecordKind kind,
                    const std::array<std::string_view, 5>& fields) {
  const std::size_t mark = findings.At(fields[1]) - 1;
  if (kind == RecordKind::kServer) {
    if (FaultOfRootPath(Trim(fields[1])) != RootPathFault::kNone &&
        FaultOfRootPath(Trim(fields[2])) == RootPathFault::kNone) {
      const std::size_t begin = findings.At(fields[0]);
      findings.Say(
          Finding::kMarkInValue, mark, findings.texts.markInName,
          {Quoted(findings.line.substr(begin, findings.At(fields[1]) + fields[1].size() - begin))});
    }
  } else if (!IsPort(Trim(fields[2])) && IsPort(Trim(fields[3]))) {
    findings.Say(Finding::kMarkInValue, mark);
  } else if (kind == RecordKind::kFrame) {
    // A title's ">" moves no field: one field past the title, with a blank
    // beside the ">" between them, as between words ("Sales > Europe").
    const std::string_view title = fields[4];
    const std::string_view past = findings.line.substr(findings.At(title) + title.size() + 1);
    const std::string_view pastText = Trim(past);
    if (pastText.find('>') == pastText.size() - 1 &&
        (title.ends_with(' ') || past.starts_with(' '))) {
      std::string written;
      Fill(written, findings.texts.willBe, {Text("Frame Title"), Quoted(Trim(title))});
      findings.Say(Finding::kMarkInValue, findings.At(title) + title.size(),
                   findings.texts.markInTitle, {Text(written)});
    }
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
      findings.Say(Finding::kNoClosingMark, findings.At(unclosed), {Quoted(unclosed), Text(empty)});
    } else {
      // Said where the first missing field would begin.
      findings.Say(Finding::kFieldsMissing, findings.At(workingLine),
                   {Number(present), Number(taken), Text(empty)});
    }
  } else {
    // What follows the mark that closed the last field taken.
    const std::string_view rest = workingLine.substr(1);
    if (rest.find('>') != std::string_view::npos) {
      SayMarkInValue(findings, kind, fields);
      findings.Say(Finding::kFieldsIgnored, findings.At(rest), {Number(taken), Quoted(rest)});
    } else if (const std::string_view dropped = Trim(rest); !dropped.empty()) {
      findings.Say(Finding::kTextDropped, findings.At(dropped), {Quoted(dropped)});
    }
  }
  for (std::size_t i = 0; i < present; ++i) {
    ExamineValue(findings, fieldsOfRecord[i], fields[i]);
  }
  ExamineName(findings, number, name);
}

// What a line says that a mend of its own text cannot answer: a repeated
// name, the list's encoding and line ends, bytes that the reader took out.
constexpr std::uint32_t kFindingsNoMendAnswers =
    1U << FindingIndex(Finding::kNameRepeated) | 1U << FindingIndex(Finding::kUtf8ByteOrderMark) |
    1U << FindingIndex(Finding::kUtf16) | 1U << FindingIndex(Finding::kUtf8) |
    1U << FindingIndex(Finding::kCarriageReturnLineEnds) |
    1U << FindingIndex(Finding::kLoneCarriageReturn) |
    1U << FindingIndex(Finding::kEndOfTextInLine) | 1U << FindingIndex(Finding::kEndOfList) |
    1U << FindingIndex(Finding::kRecordAfterCarriageReturn) |
    1U << FindingIndex(Finding::kZeroBytes);

// Whether `line` checks clean as a line of a list whose text raises nothing.
bool ChecksClean(std::string_view line, ListText text) {
  // One for the run, which keeps nothing of the lines it tests: a check of
  // its own for each would draw a key and make tables for one line.
  static ListCheck scratch;
  scratch.mends = false;
  scratch.testsNames = false;
  scratch.encodingSaid = true;
  scratch.utf8Decided = true;
  scratch.text = text;
  LineFindings found;
  ExamineLine(scratch, 2, line, KindOfLine(line), {}, found);
  return found.empty();
}

// The line's mend, when its findings have one and it checks clean.
void OfferMend(const Findings& findings) {
  if (!findings.check.mends || (findings.found.kinds & kFindingsNoMendAnswers) != 0) {
    return;
  }
  std::string mend = MendOf(findings.line, findings.check.text);
  if (!mend.empty() && ChecksClean(mend, findings.check.text)) {
    findings.found.mend = std::move(mend);
  }
}

}  // namespace

bool IsComment(std::string_view line) {
  const std::string_view text = TrimBlanksAndInvisibleSpaces(line);
  return text.starts_with(';') || text.starts_with('#') || text.starts_with("//");
}

void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, LineFindings& found, std::string_view listStart) {
  if (check.utf16) {
    return;
  }
  Findings findings{check, found, line, KindsOfBytesIn(line)};
  findings.carriageReturn = drops.carriageReturn;
  if (kind == RecordKind::kNone && IsComment(line)) {
    // A comment loses nothing but a record that a CR hid in it; what it
    // says of the list's text is said.
    ++check.comments;
    ExamineText(findings, number, line, drops, listStart, true);
    return;
  }
  ExamineText(findings, number, line, drops, listStart, false);
  if (check.utf16) {
    return;
  }
  switch (kind) {
    case RecordKind::kNone:
      // (A line of blanks and invisible spaces is blank.)
      if (!TrimBlanksAndInvisibleSpaces(line, check.text).empty()) {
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
  if (!found.empty()) {
    OfferMend(findings);
  }
}

bool QueueScannedLine(ListCheck& check, std::uint64_t number, std::string_view line,
                      RecordKind kind, const LineScan& scan, bool partMayHoldByteFrom7F) {
  if (check.plainOnly || !check.testsNames || kind == RecordKind::kNone || number == 1 ||
      check.utf16) {
    return false;
  }
  // A 0x7F is a control byte that the scan does not mark; the first line
  // with a byte from 0x80 on decides whether the list is UTF-8; a value may
  // end with an invisible space.
  if (partMayHoldByteFrom7F && HasByteFrom7F(line) &&
      ((!check.encodingSaid && !check.utf8Decided) || KindsOfBytesIn(line).control ||
       MayHoldInvisibleSpace(line))) {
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
                    LineFindings& found) {
  if (check.queueSize == 0) {
    return false;
  }
  const QueuedName& queued = check.queued[check.queueBegin];
  check.queueBegin = (check.queueBegin + 1) % ListCheck::kQueuedNames;
  --check.queueSize;
  number = queued.number;
  line = queued.line;
  found.clear();
  // (A queued name is never empty. Most are new: findings are made only
  // for a repeat.)
  if (const std::uint64_t first = FirstUseOfHash(check.names, queued.name.hash, number);
      first != 0) {
    Findings findings{check, found, line, {}};
    SayRepeated(findings, queued.name, first);
  }
  return true;
}

std::string MendOfWrappedRecord(const ListCheck& check, std::string_view line,
                                const LineFindings& findings, std::string_view next,
                                RecordKind nextKind) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (!check.mends || (findings.kinds & kFindingsNoMendAnswers) != 0 ||
      nextKind != RecordKind::kNone || IsComment(next) ||
      TrimBlanksAndInvisibleSpaces(next, check.text).empty() || line.empty() ||
      !(blank(line.back()) || blank(next.front()))) {
    return {};
  }
  // The line that tells the list's text is examined as it stands.
  if (!check.encodingSaid && !check.utf8Decided && KindsOfBytesIn(next).high) {
    return {};
  }
  std::string joined(line);
  joined += next;
  std::string mend = MendOf(joined, check.text);
  if (mend.empty()) {
    mend = std::move(joined);
  }
  return ChecksClean(mend, check.text) ? mend : std::string();
}

void DescribeWrappedRest(ListCheck& check, std::uint64_t recordLine, LineFindings& found) {
  Findings findings{check, found, {}, {}};
  findings.Say(Finding::kWrappedRest, 0, {Number(recordLine), Number(recordLine)});
}

void DescribeEndOfTextInLine(ListCheck& check, std::size_t lineSize, LineFindings& found) {
  Findings findings{check, found, {}, {}};
  findings.Say(Finding::kEndOfTextInLine, lineSize);
}

void DescribeEndOfList(ListCheck& check, std::uint64_t unread, bool atLeast, LineFindings& found) {
  Findings findings{check, found, {}, {}};
  // The 0x1A is the line's first byte.
  if (atLeast) {
    findings.Say(Finding::kEndOfList, 0, findings.texts.endOfListAtLeast, {Number(unread)});
  } else {
    findings.Say(Finding::kEndOfList, 0, {Number(unread)});
  }
}
