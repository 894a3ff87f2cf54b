// The records of the list file and the blocks of lines they become in the
// output file. Pure: bytes in, bytes out, no I/O.
#ifndef YARB2DUNQ_CONVERT_RECORD_H_
#define YARB2DUNQ_CONVERT_RECORD_H_

#include <string>
#include <string_view>

enum class RecordKind { kNone, kServer, kRedirect, kFrame, kFileType };

// `text` without the bytes 0x00 to 0x20 at either end.
std::string_view Trim(std::string_view text);

// Takes the next field off the working line: removes everything up to and
// including its first '>' (if any), then gives the text before the next
// '>', or an empty field when there is none. The first call removes the tag.
std::string_view NextField(std::string_view& workingLine);

// The record kind named by the line's tag: the text before the first '>',
// blank-trimmed, in any letter case. kNone for a line to skip.
RecordKind KindOfLine(std::string_view line);

// The drive part of a path: "C:" of "C:\www", "\\srv\share" of
// "\\srv\share\dir", or empty when the path begins with neither.
std::string_view DrivePart(std::string_view path);

// Converts one line of the list: appends to `out` the block of lines, each
// ended by CR LF, that its record becomes, and tells which kind of record it
// was (kNone: a line to skip, nothing appended).
RecordKind AppendRecord(std::string& out, std::string_view line);

#endif  // YARB2DUNQ_CONVERT_RECORD_H_
