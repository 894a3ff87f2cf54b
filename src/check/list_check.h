// The check of a list: what the conversion would skip, cut, empty or write
// oddly in each line, told in the user's language. It takes the lines' kinds
// and fields by the conversion's own rules (record.h), so that the two
// cannot disagree. Pure: lines in, report text out (in the ANSI code page,
// as the list and the messages are).
#ifndef YARB2DUNQ_CHECK_LIST_CHECK_H_
#define YARB2DUNQ_CHECK_LIST_CHECK_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "convert/line_reader.h"
#include "convert/record.h"

// The key of the names' hash, drawn for each run: with a hash that a list
// could foresee, names chosen to crowd one place of a table would make each
// look-up walk all of them, and the check quadratic.
using NameKey = std::array<std::uint64_t, 3>;

// A key from the system's random source; where it has none, from the run's
// addresses, which no list can foresee either.
NameKey DrawNameKey();

// The first use of each name, by record kind, for the repeated-name test.
// A name is kept as 60 bits of the 64-bit hash of its kind and letters and
// the line of its first use, in 10 and a half bytes, in one of kParts
// tables chosen by the hash's top bits. A table is a row of buckets of six
// entries, a cache line each, in pages of its own; an entry goes to the
// first bucket with room from its home on (the last bucket followed by the
// first), so that a look-up ends at the first bucket with room. At most
// 90 % of the entries are used, and a table grows by a third, to whole
// pages: the names take 10 to 14 bytes each beyond the first tables, and a
// growth moves one table.
struct NameUses {
  // Six entries in a cache line, filled in order: the hashes' low halves,
  // the 16 bits above them, 4 bits more (two entries a byte), and the lines.
  // The part takes the hash's top 8 bits.
  static constexpr std::uint32_t kBucketEntries = 6;
  struct Bucket {
    std::uint32_t hashLow[kBucketEntries];
    std::uint32_t line[kBucketEntries];
    std::uint16_t hashHigh[kBucketEntries];
    std::uint8_t hashTop[kBucketEntries / 2];
    std::uint8_t count;
  };
  // Gives a table's pages back to the system.
  struct FreeBuckets {
    // All that the pages hold; 0 for a table without them (a pointer without
    // pages value-initializes its deleter).
    std::uint32_t count;
    // Whether the table is a piece of firstPages, which go back whole.
    bool inFirstPages;
    void operator()(Bucket* buckets) const;
  };
  struct Part {
    std::unique_ptr<Bucket[], FreeBuckets> buckets;  // BucketsIn(part) of them
    std::uint32_t used = 0;                          // entries
    // The size that the table grows from, in kParts-ths of a bucket, before
    // it is rounded up to whole pages.
    std::uint64_t aim = 0;
  };
  static constexpr unsigned kPartBits = 8;
  // The first tables hold 128 to 256 buckets: two to four pages. (Each
  // growth is two calls to the system, which cost more than the moves of
  // the smallest tables' entries.)
  static constexpr std::uint32_t kFirstBuckets = 128;
  // The first tables' pages when ExpectNames sized them: one block, so that
  // the system may map it in pages of 2 MiB, whose address translations the
  // processor keeps for 512 times the memory of 4 KiB pages'.
  std::unique_ptr<Bucket[], FreeBuckets> firstPages;
  std::vector<Part> parts;  // kParts of them, made at the first name
  std::size_t used = 0;
  NameKey key = DrawNameKey();  // of NameHash
};

// Sizes the first tables for about `names` names in all, at most
// kMostExpectedNames, before the first name: a list whose start foretells
// how many names it holds then needs no growth of its tables, each of which
// moves every name of a table. Fewer names leave room unused (about 13
// bytes a name expected); more grow the tables as before.
void ExpectNames(NameUses& uses, std::uint64_t names);

// The most names that ExpectNames sizes the tables for, about 210 MB of
// them: a list whose start foretells more than its whole holds (long
// stretches of comments after it, a file that shrinks while it is read)
// keeps no more for nothing, and a larger list grows its tables from there.
inline constexpr std::uint64_t kMostExpectedNames = 16 * 1024 * 1024;

// The buckets of a table, or of the first tables' block: as many as its
// pages hold.
inline std::uint32_t BucketsIn(
    const std::unique_ptr<NameUses::Bucket[], NameUses::FreeBuckets>& buckets) {
  return buckets.get_deleter().count;
}
inline std::uint32_t BucketsIn(const NameUses::Part& part) { return BucketsIn(part.buckets); }

// The hash by which the table keeps `name` of a record of `kind` under
// `key`, letter case aside: Latin letters, and the letters of the ANSI code
// page of the messages' language (1251 for Russian, 1252 otherwise).
std::uint64_t NameHash(const NameKey& key, RecordKind kind, std::string_view name);

// Has the processor bring the table's place for `hash` into its cache: a
// table larger than the cache costs a wait for memory at each name, unless
// it is asked for some work ahead of FirstUseOfHash.
void PrepareFirstUse(const NameUses& uses, std::uint64_t hash);

// The line where the name of `hash` was first used; 0 when this is its
// first use, which is then kept as on `line`. A line past the 32-bit range
// is not kept: names first used there are not checked for repeats.
std::uint64_t FirstUseOfHash(NameUses& uses, std::uint64_t hash, std::uint64_t line);

// The same for `name` of a record of `kind`.
std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line);

// Every kind of finding, for the summary by reason.
enum class Finding {
  kNotATag,            // skipped: the tag is not CS, CR, CF or FT
  kNotARecord,         // skipped: text without a ">"
  kNoTag,              // skipped: nothing before the first ">"
  kFieldsMissing,      // fewer fields than the record takes
  kNoClosingMark,      // the last field is not closed by ">"
  kFieldsIgnored,      // more fields than the record takes
  kTextDropped,        // text after the last ">" dropped
  kTextKept,           // text after the last ">" kept in a file type
  kEmptyValue,         // a value written empty, or as its label's "\" or "/"
  kControlByte,        // a control byte inside a value, written
  kBlankAtEnd,         // a blank at either end of a name, written
  kRootPath,           // a root path without a drive or \\server\share
  kBadPort,            // a port that is not a number from 1 to 65535
  kDoubledMark,        // a page that begins with its label's "\" or "/"
  kNameRepeated,       // a name used before by a record of the same kind
  kUtf8ByteOrderMark,  // the list begins with UTF-8's byte order mark
  kUtf16,              // the list is UTF-16
  kUtf8,               // the list is UTF-8 without a byte order mark
  kCarriageReturnLineEnds,
  kLoneCarriageReturn,  // a CR inside a line, dropped
  kEndOfTextInLine,     // a Ctrl-Z that cuts a line
  kEndOfList,           // a Ctrl-Z that ends the list before its end
  kCount
};
inline constexpr std::size_t kFindingKinds = static_cast<std::size_t>(Finding::kCount);

// A record's name, hashed, whose test of repeats waits while the table's
// place for it comes from memory.
struct PendingName {
  RecordKind kind;
  std::string_view name;
  std::uint64_t hash;
};

// The same for a clean record's line, in the queue.
struct QueuedName {
  std::uint64_t number;
  std::string_view line;
  PendingName name;
};

// What the check keeps from line to line.
struct ListCheck {
  NameUses names;
  // The list is UTF-16 (said on its first line): no line of it is a record
  // as written, and nothing more is said of them.
  bool utf16 = false;
  // What is said of the whole list's text is said once, at its first place.
  bool encodingSaid = false;
  bool utf8Decided = false;  // at the first line with a byte from 0x80 on
  bool carriageReturnLineEndsSaid = false;
  std::uint64_t comments = 0;
  std::array<std::uint64_t, kFindingKinds> found{};
  // Whether every line is examined whole, QueueScannedLine taking none:
  // the tests compare the two ways' reports.
  bool plainOnly = false;
  // The queued names, oldest first, in a ring: a table larger than the
  // processor's cache answers a name only after a wait for memory, and the
  // waits of a few names overlap when each is asked for lines ahead.
  static constexpr std::size_t kQueuedNames = 16;
  std::array<QueuedName, kQueuedNames> queued{};
  std::size_t queueBegin = 0;
  std::size_t queueSize = 0;
};

// Whether `start`, the first bytes of a list, is UTF-16 text, in either byte
// order, with or without its byte order mark: zero bytes beside ASCII ones.
bool LooksLikeUtf16(std::string_view start);

// Whether `line` is a comment: its first non-blank text is ";", "#" or "//".
bool IsComment(std::string_view line);

// Appends to `findings`, each after "; " but the first, what the check
// finds in line `number` (from 1) of the list: `line` as the reader gave
// it, `kind` as the conversion takes it, `drops` what the reader took out,
// and on the first line, `listStart` the list's first bytes. Appends
// nothing for a line that converts as its author meant, a blank line or a
// comment (counted).
void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, std::string& findings, std::string_view listStart = {});

// The quick way for a plain line of the reader's scanned part, with its
// scan, when it is a record whose values the conversion all writes as they
// stand, as most lines are (its marks found by the scan): only its name's
// test of repeats is left, and is queued. Gives false, having done nothing,
// for any other line, which is then given to ExamineLine, once every queued
// name has been tested. The findings are the same either way.
bool QueueScannedLine(ListCheck& check, std::uint64_t number, std::string_view line,
                      RecordKind kind, const LineScan& scan);

// Whether the queue is full: a name must be tested before the next line is
// queued.
inline bool QueueFull(const ListCheck& check) { return check.queueSize == ListCheck::kQueuedNames; }

// Tests the oldest queued name: `number` and `line` are then its line's
// (valid while the reader's scanned lines are), and `findings` what it
// finds, empty but for a repeat. False when the queue is empty.
bool TestQueuedName(ListCheck& check, std::uint64_t& number, std::string_view& line,
                    std::string& findings);

// The finding of a 0x1A that cuts a line's text.
void DescribeEndOfTextInLine(ListCheck& check, std::string& findings);

// The finding of a 0x1A at the start of a line, which ends the list with
// `unread` bytes after it, or `unread` and more when `atLeast`.
void DescribeEndOfList(ListCheck& check, std::uint64_t unread, bool atLeast, std::string& findings);

// Appends the report line "<list>:<number>: <findings>: <line>", the line
// cut and its control bytes shown, as shown_text.h says; `shownListName` is
// the list's name as AppendShown shows it, made once for every line.
void AppendReportLine(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::string_view findings, std::string_view line);

// The check's own console texts, beside the messages of the run.
enum class CheckText {
  kSettingsFileAt,  // where YARB.INI was looked for; the path follows
  kListFileAt,      // the list file's full path follows
  kListFileNotNamed,
  kListFileValueTooLong,    // "List File" holds a value longer than any file name
  kSettingsFileUnreadable,  // the error report follows
  kLinesReported,           // the label of the count of lines reported
  kComments,                // the label of the count of comment lines
};
std::string_view CheckTextOf(CheckText text);

// The label of the summary's count of findings of `kind`.
std::string_view FindingLabel(Finding kind);

#endif  // YARB2DUNQ_CHECK_LIST_CHECK_H_
