// The fast path of the list conversion: one look at the bytes of a line
// that finds where it ends and where its '>' marks are, so that the fields
// of a record need no search of their own. Pure: bytes in, positions out.
//
// Each version gives the same answer: a portable one that takes eight bytes
// at a time, and one that takes sixteen with SSE2 where the compiler targets
// it (every x86-64 processor; not the 32-bit Windows program, which must run
// on processors without it).
#ifndef YARB2DUNQ_CONVERT_LINE_SCAN_H_
#define YARB2DUNQ_CONVERT_LINE_SCAN_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// How many bytes past the end of a line that the line reader took with a
// scan may be read: its buffer has that many past its capacity, so that
// the fields of a scanned line are copied in wide moves with no test of
// their ends.
inline constexpr std::size_t kScanSlack = 16;

// The marks a scan keeps: the tag's and those that close the five fields of
// a frame, the record with the most.
inline constexpr std::size_t kMarksKept = 6;

struct LineScan {
  // The position of the first byte below 0x20 (a line break, a CR, a 0x1A,
  // any control byte), or the size of the text when there is none.
  std::size_t control = 0;
  // How many '>' marks lie before `control`.
  std::size_t markCount = 0;
  // The positions of the first of them, in order: marks[i] for i below
  // kMarksKept and markCount. The rest is room for the marks of a whole
  // chunk of the scan, so that one is taken without a test per mark.
  std::array<std::uint32_t, kMarksKept + 64> marks;
};

// Each version, for the tests; ScanLine is the best one this processor has.
void ScanLinePortable(std::string_view text, LineScan& scan);
#ifdef __SSE2__
void ScanLineSse2(std::string_view text, LineScan& scan);
#endif

// Scans `text` up to its first control byte, with the best version.
void ScanLine(std::string_view text, LineScan& scan);

#endif  // YARB2DUNQ_CONVERT_LINE_SCAN_H_
