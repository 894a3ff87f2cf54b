// The list conversion: reads the list file, writes every record to the
// output file and prints the summary.
#ifndef YARB2DUNQ_CONVERT_CONVERT_H_
#define YARB2DUNQ_CONVERT_CONVERT_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "convert/record.h"

// The records converted, by kind. Wide enough that no list a disk can hold
// makes them wrap.
extern std::int64_t ServerCount;
extern std::int64_t RedirectCount;
extern std::int64_t FrameCount;
extern std::int64_t FileTypeCount;

struct LineReader;
struct TextOutput;

// Sets the four counts to 0, as a conversion or a check begins.
void ResetCounts();

// The count of the records of `kind`; null for kNone, which is not counted.
inline std::int64_t* CountOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::kServer:
      return &ServerCount;
    case RecordKind::kRedirect:
      return &RedirectCount;
    case RecordKind::kFrame:
      return &FrameCount;
    case RecordKind::kFileType:
      return &FileTypeCount;
    case RecordKind::kNone:
      break;
  }
  return nullptr;
}

// Adds a record of `kind` to its count; kNone counts nothing. Inline: the
// conversion counts every line.
inline void CountRecord(RecordKind kind) {
  if (std::int64_t* const count = CountOf(kind); count != nullptr) {
    ++*count;
  }
}

// A count line of the summary: the label, " - " and the count.
std::string CountLine(std::string_view label, std::int64_t count);

// Prints the summary's heading and the four counts.
void PrintSummaryCounts();

// Converts every line of `list` into `output` and counts the records. Memory
// stays within the reader's longest line and the output's fixed buffer.
void ConvertList(LineReader& list, TextOutput& output);

// Converts the list file named by ListFileName into "DUNQ_servers.lst" in the
// current directory and prints the summary. A failure ends it by throwing.
void ConvertListFile();

#endif  // YARB2DUNQ_CONVERT_CONVERT_H_
