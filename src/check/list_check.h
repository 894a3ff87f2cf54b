// The check of a list: what the conversion would skip, cut, empty or write
// oddly in each line, told in the user's language. It takes the lines' kinds
// and fields by the conversion's own rules (record.h), so that the two
// cannot disagree. Pure: lines in, report text out (in the ANSI code page,
// as the list and the messages are).
#ifndef YARB2DUNQ_CHECK_LIST_CHECK_H_
#define YARB2DUNQ_CHECK_LIST_CHECK_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "check/check_texts.h"
#include "check/field_rules.h"
#include "check/list_encoding.h"
#include "check/mended_copy.h"
#include "check/name_table.h"
#include "convert/line_reader.h"
#include "convert/record.h"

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

// What the check finds in one line: the findings' text, each after "; "
// but the first, their kinds (a bit by Finding), and the column (from 1, in
// bytes of the line in the file) where the first of them begins, 0 while
// there is none. With them, the line as it should be written, where each
// of its faults has one sure mend and the mended line checks clean; empty
// where not.
// A mend that joins the next line to this one (a record that a mail client
// wrapped onto it) takes that line away.
struct LineFindings {
  std::string text;
  std::uint32_t kinds = 0;
  std::size_t column = 0;
  std::string mend;
  bool mendJoinsNextLine = false;

  bool empty() const { return text.empty(); }
  void clear() {
    text.clear();
    kinds = 0;
    column = 0;
    mend.clear();
    mendJoinsNextLine = false;
  }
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
  // What that line, or a byte order mark, tells of the text: it decides how
  // names are taken in any letter case.
  ListText text = ListText::kAnsi;
  std::uint64_t comments = 0;
  std::uint64_t mended = 0;  // lines reported with a mend
  // The mends reported, kept for a mended copy when `keepMends`.
  bool keepMends = false;
  std::vector<LineMend> keptMends;
  // The lines with each kind of finding (a line counted once a kind).
  std::array<std::uint64_t, kFindingKinds> found{};
  // Whether every line is examined whole, QueueScannedLine taking none:
  // the tests compare the two ways' reports.
  bool plainOnly = false;
  // Whether a line with findings is given its mend, and names are tested
  // for repeats: not while a mend itself is checked, alone.
  bool mends = true;
  bool testsNames = true;
  // The queued names, oldest first, in a ring: a table larger than the
  // processor's cache answers a name only after a wait for memory, and the
  // waits of a few names overlap when each is asked for lines ahead.
  static constexpr std::size_t kQueuedNames = 16;
  std::array<QueuedName, kQueuedNames> queued{};
  std::size_t queueBegin = 0;
  std::size_t queueSize = 0;
};

// Whether `line` is a comment: its first non-blank text is ";", "#" or "//".
bool IsComment(std::string_view line);

// Appends to `findings` what the check finds in line `number` (from 1) of the list: `line` as the
// reader gave it, `kind` as the conversion takes it, `drops` what the reader took out, and on the
// first line, `listStart` the list's first bytes. Appends nothing for a line that converts as its
// author meant, a blank line or a comment (counted).
void ExamineLine(ListCheck& check, std::uint64_t number, std::string_view line, RecordKind kind,
                 const LineDrops& drops, LineFindings& findings, std::string_view listStart = {});

// The quick way for a plain line of the reader's scanned part, with its
// scan, when it is a record whose values the conversion all writes as they
// stand, as most lines are (its marks found by the scan): only its name's
// test of repeats is left, and is queued. Gives false, having done nothing,
// for any other line, which is then given to ExamineLine, once every queued
// name has been tested. The findings are the same either way. A scanned
// part found to hold no byte from 0x7F on (`partMayHoldByteFrom7F` false)
// spares its lines that test.
bool QueueScannedLine(ListCheck& check, std::uint64_t number, std::string_view line,
                      RecordKind kind, const LineScan& scan, bool partMayHoldByteFrom7F = true);

// Whether the queue is full: a name must be tested before the next line is
// queued.
inline bool QueueFull(const ListCheck& check) { return check.queueSize == ListCheck::kQueuedNames; }

// Tests the oldest queued name: `number` and `line` are then its line's
// (valid while the reader's scanned lines are), and `findings` what it
// finds, empty but for a repeat. False when the queue is empty.
bool TestQueuedName(ListCheck& check, std::uint64_t& number, std::string_view& line,
                    LineFindings& findings);

// A record that a mail client wrapped onto two lines: `line`, reported
// with `findings`, its last value not closed, and `next`, of `nextKind`,
// read with nothing taken out. Gives the two joined, and mended where the
// joined line has a sure mend, when that checks clean and a blank at the
// break shows where the client broke the line (one broken where no blank
// stood may have lost a blank, or had a word cut); empty where not sure.
std::string MendOfWrappedRecord(const ListCheck& check, std::string_view line,
                                const LineFindings& findings, std::string_view next,
                                RecordKind nextKind);

// The finding of the line after `recordLine`: the rest of that line's
// record, which its mend joins to it.
void DescribeWrappedRest(ListCheck& check, std::uint64_t recordLine, LineFindings& findings);

// The finding of a 0x1A that cuts the text of a line of `lineSize` bytes.
void DescribeEndOfTextInLine(ListCheck& check, std::size_t lineSize, LineFindings& findings);

// The finding of a 0x1A at the start of a line, which ends the list with
// `unread` bytes after it, or `unread` and more when `atLeast`.
void DescribeEndOfList(ListCheck& check, std::uint64_t unread, bool atLeast,
                       LineFindings& findings);

#endif  // YARB2DUNQ_CHECK_LIST_CHECK_H_
