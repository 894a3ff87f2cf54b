// The records of the list file and the blocks of lines they become in the
// output file. Pure: bytes in, bytes out, no I/O.
#ifndef YARB2DUNQ_CONVERT_RECORD_H_
#define YARB2DUNQ_CONVERT_RECORD_H_

#include <string>
#include <string_view>

#include "convert/line_scan.h"

enum class RecordKind { kNone, kServer, kRedirect, kFrame, kFileType };

// `text` without the bytes 0x00 to 0x20 at either end.
std::string_view Trim(std::string_view text);

// Takes the next field off the working line: removes everything up to and
// including its first '>' (if any), then gives the text before the next
// '>', or an empty field when there is none. The first call removes the tag.
std::string_view NextField(std::string_view& workingLine);

// The same, saying whether the line held the field: false when its marks
// were used up, `field` then empty and the working line what followed the
// last mark. After a field that the line held, the working line begins
// with the mark that closed it.
bool TakeField(std::string_view& workingLine, std::string_view& field);

// The record kind named by the line's tag: the text before the first '>',
// blank-trimmed, in any letter case. kNone for a line to skip.
RecordKind KindOfLine(std::string_view line);

// The same for a line that `scan` (a scan of the line and what follows it)
// has scanned: most tags need no search.
RecordKind KindOfScannedLine(std::string_view line, const LineScan& scan);

// The drive part of a path that begins with two backslashes: "\\srv\share"
// of "\\srv\share\dir".
std::string_view ShareDrivePart(std::string_view path);

// The drive part of a path: "C:" of "C:\www", "\\srv\share" of
// "\\srv\share\dir", or empty when the path begins with neither (empty where
// the path is: values point into their line).
inline std::string_view DrivePart(std::string_view path) {
  // (Parts made directly: substr's test of its bounds would be a call in
  // the conversion's loop.)
  if (path.size() >= 2 && path[1] == ':') {
    return {path.data(), 2};
  }
  return path.starts_with("\\\\") ? ShareDrivePart(path) : std::string_view(path.data(), 0);
}

// The most bytes that the block of the record in a line of `lineSize` bytes
// can take: its fields, the labels, and kScanSlack.
std::size_t MaxBlockSize(std::size_t lineSize);

// Writes at `out`, which has room for MaxBlockSize(line.size()) bytes, the block of
// lines, each ended by CR LF, that the record in `line` (tag included) of
// the given kind becomes. Gives the number of bytes written.
std::size_t WriteRecordBlock(char* out, RecordKind kind, std::string_view line);

// The same for a line that `scan` has scanned: the fields are where its
// marks say, with no search, and are copied kScanSlack bytes at a time: the
// kScanSlack bytes past the line must be there to read, and as many past
// the block may be overwritten. The same bytes as WriteRecordBlock.
std::size_t WriteScannedRecordBlock(char* out, RecordKind kind, std::string_view line,
                                    const LineScan& scan);

// Where a block goes piece by piece: each piece, in order, to
// put(context, piece).
struct PieceSink {
  void (*put)(void* context, std::string_view piece);
  void* context;
};

// Gives the block of the record in `line` to `sink` piece by piece, with
// no copy of the line: for a line too long to be gathered whole. The same
// bytes as WriteRecordBlock.
void PutRecordBlockInPieces(RecordKind kind, std::string_view line, const PieceSink& sink);

#endif  // YARB2DUNQ_CONVERT_RECORD_H_
