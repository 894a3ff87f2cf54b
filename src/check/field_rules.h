// The rules of a record's fields: which values a server, redirect or frame
// writes, and the forms that its root path, start page, port and page take
// to be written as they stand. Pure.
#ifndef YARB2DUNQ_CHECK_FIELD_RULES_H_
#define YARB2DUNQ_CHECK_FIELD_RULES_H_

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "check/check_texts.h"
#include "convert/line_scan.h"
#include "convert/record.h"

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
inline constexpr std::array<FieldOfRecord, 3> kServerFields = {{
    {Field::kName, {"Create Server"}, 1, "", false},
    {Field::kRootPath, {"Root Drive", "Root Directory"}, 2, "", true},
    {Field::kStartPage, {"Start Page"}, 1, "\\", true},
}};
inline constexpr std::array<FieldOfRecord, 4> kRedirectFields = {{
    {Field::kName, {"Create Redirect"}, 1, "", true},
    {Field::kHost, {"Target Host"}, 1, "", true},
    {Field::kPort, {"Target Port"}, 1, "", true},
    {Field::kPage, {"Target Page"}, 1, "/", true},
}};
inline constexpr std::array<FieldOfRecord, 5> kFrameFields = {{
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

// Whether a port is a number from 1 to 65535: decimal digits only.
bool IsPort(std::string_view port);

inline bool IsBlankByte(char c) { return static_cast<unsigned char>(c) <= 0x20; }

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// What keeps a root path from giving Root Drive a drive letter or a
// \\server\share.
enum class RootPathFault { kNone, kNoDrivePart, kDriveNotALetter, kNotServerAndShare };

RootPathFault FaultOfRootPath(std::string_view path);

// Whether a value that is not empty has the form that its field takes: a
// root path with a drive, a start page or page that does not begin with its
// label's mark, a port number.
bool HasFormOfField(Field field, std::string_view value);

// The quick look at a scanned line of a record of kind kKind, from the
// marks that its scan found: whether it is a record whose every value the
// conversion writes as it stands, by the rules that the examination of a
// whole line applies, so that only the repeat of its name is left to test;
// `name` is then its name. Most lines of a list are such records. It takes
// no line that a rule might find fault with, nor any that needs a search: a
// blank at either end of a value, a mark more or less than the fields take,
// text after the last one; those lines are examined whole.
bool IsCleanScannedRecord(std::string_view line, RecordKind kind, const LineScan& scan,
                          std::string_view& name);

#endif  // YARB2DUNQ_CHECK_FIELD_RULES_H_
