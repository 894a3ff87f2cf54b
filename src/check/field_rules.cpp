#include "check/field_rules.h"

#include <cstdint>

namespace {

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
