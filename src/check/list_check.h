// The check of a list: what the conversion would skip, cut, empty or write
// oddly in each line, told in the user's language. It takes the lines' kinds
// and fields by the conversion's own rules (record.h), so that the two
// cannot disagree. Pure: lines in, report text out (in the ANSI code page,
// as the list and the messages are).
#ifndef YARB2DUNQ_CHECK_LIST_CHECK_H_
#define YARB2DUNQ_CHECK_LIST_CHECK_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "convert/line_reader.h"
#include "convert/record.h"

// The first use of each name, by record kind, for the repeated-name test:
// an open-addressing table of 12 bytes an entry, a hash of the name and its
// first line, that never holds more than three quarters of its room.
struct NameUses {
  struct Entry {
    std::uint32_t hashLow;  // hashLow and hashHigh 0: an empty entry
    std::uint32_t hashHigh;
    std::uint32_t line;
  };
  std::vector<Entry> entries;
  std::size_t used = 0;
};

// The hash by which the table keeps `name` of a record of `kind`, letter
// case aside: never 0.
std::uint64_t NameHash(RecordKind kind, std::string_view name);

// Has the processor bring the table's place for `hash` into its cache: a
// table larger than the cache costs a wait for memory at each name, unless
// it is asked for some work ahead of FirstUseOfHash.
void PrepareFirstUse(const NameUses& uses, std::uint64_t hash);

// The line where the name of `hash` was first used; 0 when this is its
// first use, which is then kept as on `line`. Lines past the 32-bit range
// are not kept: a list that long is not checked for them.
std::uint64_t FirstUseOfHash(NameUses& uses, std::uint64_t hash, std::uint64_t line);

// The same for `name` of a record of `kind`, letter case aside.
std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line);

// What the check keeps from line to line.
struct ListCheck {
  NameUses names;
  // What is said of the list's text is said once, at its first place.
  bool encodingSaid = false;
  bool carriageReturnLineEndsSaid = false;
  bool loneCarriageReturnSaid = false;
  bool endOfTextInLineSaid = false;
};

// Appends to `findings`, each after "; " but the first, what the check
// finds in line `number` (from 1) of the list: `line` as the reader gave
// it, `kind` as the conversion takes it, `drops` what the reader took out.
// Appends nothing for a line that converts as its author meant.
void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, std::string& findings);

// The finding of a 0x1A at the start of a line, which ends the list with
// `unread` bytes after it, or `unread` and more when `atLeast`.
void DescribeEndOfList(std::uint64_t unread, bool atLeast, std::string& findings);

// Appends the report line "<list>:<number>: <findings>: <line>", the line
// cut and its control bytes shown, as shown_text.h says.
void AppendReportLine(std::string& report, std::string_view listName, std::uint64_t number,
                      std::string_view findings, std::string_view line);

// The check's own console texts, beside the messages of the run.
enum class CheckText {
  kSettingsFileAt,  // where YARB.INI was looked for; the path follows
  kListFileAt,      // the list file's full path follows
  kListFileNotNamed,
  kLinesReported,  // the label of the count of lines reported
};
std::string_view CheckTextOf(CheckText text);

#endif  // YARB2DUNQ_CHECK_LIST_CHECK_H_
