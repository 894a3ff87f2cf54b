#include "convert/record.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Trim for a text with a blank at an end, or empty: out of line, as few
// fields are.
[[gnu::cold]] std::string_view TrimBlankEnds(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// Copies `size` bytes from `from` to `to` in moves of kScanSlack bytes,
// each made by move(to, from), reading and writing up to kScanSlack bytes
// past them. Most values fit in the first move, made with no test of their
// length: values of varied lengths would have the processor guess that test
// wrong.
template <typename Move>
void CopyInWideMoves(char* to, const char* from, std::size_t size, Move move) {
  move(to, from);
  for (std::size_t i = kScanSlack; i < size; i += kScanSlack) {
    move(to + i, from + i);
  }
}

// Where a block is written: through a cursor into a buffer that has room
// for it, so that no write needs to test for room. With kWide, values are
// copied kScanSlack bytes at a time, reading and writing up to kScanSlack
// bytes past their end (see WriteScannedRecordBlock).
template <bool kWide>
struct CursorOut {
  char* at;

  void Text(std::string_view text) {
    if (!text.empty()) {
      std::memcpy(at, text.data(), text.size());
      at += text.size();
    }
  }

  // A constant, copied in a move or two.
  template <std::size_t kSize>
  void Label(const char (&label)[kSize]) {
    std::memcpy(at, label, kSize - 1);
    at += kSize - 1;
  }

  void Value(std::string_view value) {
    if constexpr (kWide) {
      // An empty value points into its line all the same.
      CopyInWideMoves(at, value.data(), value.size(),
                      [](char* to, const char* from) { std::memcpy(to, from, kScanSlack); });
      at += value.size();
    } else {
      Text(value);
    }
  }
};

// Where a block goes piece by piece: to a PieceSink.
struct PieceOut {
  const PieceSink& sink;

  void Text(std::string_view text) { sink.put(sink.context, text); }
  void Label(std::string_view label) { Text(label); }
  void Value(std::string_view value) { Text(value); }
};

// A line of a block is its label, its value, " :" and CR LF. Each label but
// the block's first comes with the end of the line before it, and the last
// line's end comes with the block's closing empty line, so that each is
// written in one move.
template <typename Out, std::size_t kLabelSize>
void PutLabelAndValue(Out& out, const char (&label)[kLabelSize], std::string_view value) {
  out.Label(label);
  out.Value(value);
}

// A record's fields, taken one by one in order from the line with the
// exact path: a server has three, a redirect four, a frame five.
struct LineFields {
  std::string_view workingLine;

  std::string_view Next() { return NextField(workingLine); }
  std::string_view NextTrimmed() { return Trim(Next()); }
};

// A field of a scanned line, trimmed. Trim's test for the common case needs
// no test of the length: the bytes on either side of an empty field are
// the marks around it, which are not blank, or, at the line's end, its last
// byte and its line break, which is.
std::string_view TrimScannedField(std::string_view field) {
  const char* const fieldEnd = field.data() + field.size();
  if (!IsBlank(field.data()[0]) && !IsBlank(fieldEnd[-1])) {
    return field;
  }
  return TrimBlankEnds(field);
}

// The field after the mark at `opening` and before the one at `closing`,
// which opens the next field.
std::string_view FieldUpTo(const char* line, std::size_t& opening, std::size_t closing) {
  const std::size_t start = opening + 1;
  opening = closing;
  return {line + start, closing - start};
}

// The fields from a scan of the line: field i lies between marks i and i + 1,
// and is empty, at the end of the line, when the line has no mark i + 1.
// So the byte after a field and the one before a field that is not empty
// are in the line or its line break.
struct ScannedFields {
  std::string_view line;
  const LineScan& scan;
  MarkLook look;
  std::size_t opening;  // the mark before the next field

  ScannedFields(std::string_view scannedLine, const LineScan& lineScan)
      : line(scannedLine), scan(lineScan), look(lineScan.FirstLook()), opening(TakeTag()) {}

  // The tag's mark: the line has one, or it would have no kind.
  std::size_t TakeTag() {
    HasMark(scan, look);
    return TakeMark(look);
  }

  std::string_view Next() {
    if (!HasMark(scan, look)) [[unlikely]] {
      return {line.data() + line.size(), 0};
    }
    return FieldUpTo(line.data(), opening, TakeMark(look));
  }

  std::string_view NextTrimmed() { return TrimScannedField(Next()); }
};

// The same for a line with every mark that its record needs in the first
// look: they are taken with no test of whether one is left.
struct FirstLookFields {
  const char* line;
  MarkLook look;
  std::size_t opening;  // the mark before the next field, the tag's first

  FirstLookFields(std::string_view scannedLine, const LineScan& scan)
      : line(scannedLine.data()), look(scan.FirstLook()), opening(TakeMark(look)) {}

  std::string_view Next() { return FieldUpTo(line, opening, TakeMark(look)); }

  std::string_view NextTrimmed() { return TrimScannedField(Next()); }
};

template <typename Out, typename FieldSource>
void PutServer(Out& out, FieldSource& fields) {
  PutLabelAndValue(out, "Create Server :", fields.Next());
  const std::string_view rootPath = fields.NextTrimmed();
  // The root directory is what follows the two characters that begin the
  // drive part; a path without a drive part is kept whole.
  const std::string_view drive = DrivePart(rootPath);
  PutLabelAndValue(out, " :\r\nRoot Drive : ", {drive.data(), drive.empty() ? 0U : 1U});
  PutLabelAndValue(
      out, " :\r\nRoot Directory : ",
      drive.empty() ? rootPath : std::string_view(rootPath.data() + 2, rootPath.size() - 2));
  PutLabelAndValue(out, " :\r\nStart Page : \\", fields.NextTrimmed());
}

// The four lines that redirects and frames share.
template <typename Out, std::size_t kLabelSize, typename FieldSource>
void PutTarget(Out& out, const char (&firstLabel)[kLabelSize], FieldSource& fields) {
  PutLabelAndValue(out, firstLabel, fields.NextTrimmed());
  PutLabelAndValue(out, " :\r\nTarget Host : ", fields.NextTrimmed());
  PutLabelAndValue(out, " :\r\nTarget Port : ", fields.NextTrimmed());
  PutLabelAndValue(out, " :\r\nTarget Page : /", fields.NextTrimmed());
}

// The block of a server, redirect or frame, and its closing empty line.
template <typename Out, typename FieldSource>
void PutFieldsBlock(Out& out, RecordKind kind, FieldSource fields) {
  switch (kind) {
    case RecordKind::kServer:
      PutServer(out, fields);
      break;
    case RecordKind::kRedirect:
      PutTarget(out, "Create Redirect : ", fields);
      break;
    case RecordKind::kFrame:
      PutTarget(out, "Create Frame : ", fields);
      PutLabelAndValue(out, " :\r\nFrame Title : ", fields.NextTrimmed());
      break;
    case RecordKind::kFileType:
    case RecordKind::kNone:
      return;
  }
  out.Label(" :\r\n\r\n");
}

// A file type's line, all of the line after the tag's '>' with every '>'
// made ':', and the empty line after it.
template <typename Out>
void PutFileType(Out& out, std::string_view type) {
  out.Label("File Type : ");
  for (std::size_t mark = type.find('>'); mark != std::string_view::npos; mark = type.find('>')) {
    out.Value(type.substr(0, mark));
    out.Text(":");
    type.remove_prefix(mark + 1);
  }
  out.Value(type);
  out.Text("\r\n\r\n");
}

// The whole block of a record, found with the exact path.
template <typename Out>
void PutRecordBlock(Out& out, RecordKind kind, std::string_view line) {
  if (kind == RecordKind::kFileType) {
    PutFileType(out, line.substr(line.find('>') + 1));
  } else {
    PutFieldsBlock(out, kind, LineFields{line});
  }
}

// A file type's block from a scan of the line: the type is copied in wide
// moves, each '>' made ':' on its way, with no test of where the marks
// are; like the other values, kScanSlack bytes at least, the bytes past
// its end to be overwritten.
void PutScannedFileType(CursorOut<true>& out, std::string_view line, const LineScan& scan) {
  MarkLook look = scan.FirstLook();
  HasMark(scan, look);  // the tag's mark, after blanks maybe past the first look
  const std::size_t start = TakeMark(look) + 1;
  out.Label("File Type : ");
  const std::size_t size = line.size() - start;
  CopyInWideMoves(out.at, line.data() + start, size, [](char* to, const char* from) {
    // (Through a copy of its own, so that the compiler takes the loop in
    // as many bytes at a time as the build's vector registers hold.)
    char bytes[kScanSlack];
    std::memcpy(bytes, from, sizeof bytes);
    for (char& byte : bytes) {
      byte = byte == '>' ? ':' : byte;
    }
    std::memcpy(to, bytes, sizeof bytes);
  });
  out.at += size;
  out.Text("\r\n\r\n");
}

// Whether the first look at a line holds `marks` marks.
bool HasMarksInFirstLook(const LineScan& scan, int marks) {
  std::uint64_t rest = scan.firstMarks;
  for (int taken = 1; taken < marks; ++taken) {
    rest &= rest - 1;
  }
  return rest != 0;
}

// The kind named by the two bytes of a tag.
RecordKind KindOfTag(const char* tag) {
  // Clearing bit 5 turns a to z into A to Z, and no other byte into one of
  // the letters of a tag. The first byte is the low one, which lets the
  // compiler load both at once where bytes come in that order.
  constexpr unsigned kUpper = 0xDFDF;
  const unsigned first = static_cast<unsigned char>(tag[0]);
  const unsigned second = static_cast<unsigned char>(tag[1]);
  switch ((first | second << 8) & kUpper) {
    case 'C' | 'S' << 8:
      return RecordKind::kServer;
    case 'C' | 'R' << 8:
      return RecordKind::kRedirect;
    case 'C' | 'F' << 8:
      return RecordKind::kFrame;
    case 'F' | 'T' << 8:
      return RecordKind::kFileType;
    default:
      return RecordKind::kNone;
  }
}

// The tag of a line: the text before its first '>', blank-trimmed; empty
// when the line holds no '>'.
// (Plain lines take KindOfScannedLine, whose scan makes most tags need no
// search.)
std::string_view TagOf(std::string_view line) {
  const std::size_t end = line.find('>');
  return end == std::string_view::npos ? std::string_view() : Trim(line.substr(0, end));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  // Most fields have no blank at either end: one test each.
  if (!text.empty() && !IsBlank(text.front()) && !IsBlank(text.back())) {
    return text;
  }
  return TrimBlankEnds(text);
}

bool TakeField(std::string_view& workingLine, std::string_view& field) {
  const std::size_t first = workingLine.starts_with('>') ? 0 : workingLine.find('>');
  if (first != std::string_view::npos) {
    workingLine.remove_prefix(first + 1);
  }
  const std::size_t end = workingLine.find('>');
  if (end == std::string_view::npos) {
    field = {};
    return false;
  }
  field = workingLine.substr(0, end);
  // What the next call removes first is this field; it is removed now, so
  // that its bytes are searched once. The '>' that closes it stays.
  workingLine.remove_prefix(end);
  return true;
}

std::string_view NextField(std::string_view& workingLine) {
  std::string_view field;
  TakeField(workingLine, field);
  return field;
}

RecordKind KindOfLine(std::string_view line) {
  const std::string_view tag = TagOf(line);
  return tag.size() == 2 ? KindOfTag(tag.data()) : RecordKind::kNone;
}

RecordKind KindOfScannedLine(std::string_view line, const LineScan& scan) {
  // Most tags are two bytes and their '>': the line's first mark is its
  // third byte. A blank in them would leave one letter after trimming, no
  // tag: KindOfTag turns down blanks. (The low word alone: one test on a
  // 32-bit processor too.)
  constexpr std::uint32_t kFirstThree = 0b111;
  if ((static_cast<std::uint32_t>(scan.firstMarks) & kFirstThree) == 0b100) {
    return KindOfTag(line.data());
  }
  return KindOfLine(line);
}

std::string_view ShareDrivePart(std::string_view path) {
  // "\\server\share": up to the second backslash after the leading two.
  const std::size_t afterServer = path.find('\\', 2);
  if (afterServer != std::string_view::npos) {
    const std::size_t afterShare = path.find('\\', afterServer + 1);
    if (afterShare != std::string_view::npos) {
      return path.substr(0, afterShare);
    }
  }
  if (path.size() > 2 && path.back() == '\\') {
    path.remove_suffix(1);
  }
  return path;
}

std::size_t MaxBlockSize(std::size_t lineSize) {
  constexpr std::size_t kLabelsAndBreaks = 128;
  return lineSize + kLabelsAndBreaks + kScanSlack;
}

std::size_t WriteRecordBlock(char* out, RecordKind kind, std::string_view line) {
  CursorOut<false> cursor{out};
  PutRecordBlock(cursor, kind, line);
  return static_cast<std::size_t>(cursor.at - out);
}

std::size_t WriteScannedRecordBlock(char* out, RecordKind kind, std::string_view line,
                                    const LineScan& scan) {
  CursorOut<true> cursor{out};
  // Most lines of servers and redirects hold every mark that their record
  // takes (the tag's and one after each field: four and five) in their
  // first look, and take them with no test; frames' are mostly longer.
  if (kind == RecordKind::kFileType) {
    PutScannedFileType(cursor, line, scan);
  } else if ((kind == RecordKind::kServer && HasMarksInFirstLook(scan, 4)) ||
             (kind == RecordKind::kRedirect && HasMarksInFirstLook(scan, 5))) {
    PutFieldsBlock(cursor, kind, FirstLookFields(line, scan));
  } else {
    PutFieldsBlock(cursor, kind, ScannedFields(line, scan));
  }
  return static_cast<std::size_t>(cursor.at - out);
}

void PutRecordBlockInPieces(RecordKind kind, std::string_view line, const PieceSink& sink) {
  PieceOut pieces{sink};
  PutRecordBlock(pieces, kind, line);
}
