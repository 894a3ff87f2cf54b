#include "check/field_rules.h"

#include <cstdint>

namespace {

template <RecordKind kKind>
bool IsCleanScannedRecord(std::string_view line, const LineScan& scan, std::string_view& name) {
  // The tag's mark and the one that closes each field taken: a file type's
  // name and MIME type, and what may follow them, closed by a mark at the
  // end of the line.
  constexpr std::size_t kTaken = kKind == RecordKind::kFileType ? 2 : FieldsOf(kKind).size();
  // The places of the marks, which need no first value: most lines are
  // clean, and a record's values would be made for each.
  std::size_t marks[kTaken + 1];
  MarkLook look = scan.FirstLook();
  if (!HasMark(scan, look)) {
    return false;
  }
  marks[0] = TakeMark(look);
  for (std::size_t i = 1; i <= kTaken; ++i) {
    if (!HasMark(scan, look)) {
      return false;
    }
    marks[i] = TakeMark(look);
    if (marks[i] == marks[i - 1] + 1 || IsBlankByte(line[marks[i - 1] + 1]) ||
        IsBlankByte(line[marks[i] - 1])) {
      return false;
    }
  }
  if (line.back() != '>' || (kKind != RecordKind::kFileType && marks[kTaken] + 1 != line.size())) {
    return false;
  }
  const auto valueAt = [&line, &marks](std::size_t i) {
    return std::string_view(line.data() + marks[i] + 1, marks[i + 1] - marks[i] - 1);
  };
  name = valueAt(0);
  if constexpr (kKind == RecordKind::kServer) {
    return HasFormOfField(Field::kRootPath, valueAt(1)) &&
           HasFormOfField(Field::kStartPage, valueAt(2));
  } else if constexpr (kKind == RecordKind::kRedirect || kKind == RecordKind::kFrame) {
    return HasFormOfField(Field::kPort, valueAt(2)) && HasFormOfField(Field::kPage, valueAt(3));
  } else {
    return true;
  }
}

}  // namespace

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

bool HasFormOfField(Field field, std::string_view value) {
  switch (field) {
    case Field::kRootPath:
      return FaultOfRootPath(value) == RootPathFault::kNone;
    // A page that begins with its label's mark, which the output doubles,
    // or with the other one, which the output puts after its own.
    case Field::kStartPage:
    case Field::kPage:
      return !value.starts_with('\\') && !value.starts_with('/');
    case Field::kPort:
      return IsPort(value);
    default:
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
