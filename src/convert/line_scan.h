// The fast path of the list conversion, in two steps, so that no byte of a
// plain line is looked at more than once before its fields are copied:
// - ScanBlocks looks at a buffer of lines 64 bytes at a time and keeps two
//   bits a byte: whether it is a control byte (below 0x20: a line break, a
//   CR, a 0x1A...) and whether it is a '>' mark;
// - ScanLineInBlocks gives, from those bits, where a line in the buffer ends,
//   and TakeMark where its marks are, one after the other, so that the
//   fields of a record need no search.
// Pure: bytes in, positions out.
//
// ScanBlocks has a portable version that takes eight bytes at a time, one
// that takes sixteen with SSE2 and one that takes thirty-two with AVX2; it
// takes the best that the processor has, chosen when first called (the
// 32-bit Windows program must run on processors with neither).
#ifndef YARB2DUNQ_CONVERT_LINE_SCAN_H_
#define YARB2DUNQ_CONVERT_LINE_SCAN_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The bytes of a block.
inline constexpr std::size_t kBlockBytes = 64;

// How many bytes past the end of a line that the line reader took with a
// scan may be read: its buffer has that many past its capacity, so that
// the fields of a scanned line are copied in wide moves with no test of
// their ends.
inline constexpr std::size_t kScanSlack = 32;

// The bits of a text that ScanBlocks writes: two arrays of 64-bit words,
// bit i of word w for byte 64 w + i of the text.
struct ScanBits {
  std::uint64_t* controls;
  std::uint64_t* marks;
};

// How many words of each array ScanBlocks writes for `size` bytes: one for
// each block begun, and two more, all control bytes, that end every line (a
// look at a line's bytes takes from two words).
constexpr std::size_t ScanWordsFor(std::size_t size) {
  return (size + kBlockBytes - 1) / kBlockBytes + 2;
}

// Writes the bits of `text` to ScanWordsFor(text.size()) words of each of bits' arrays. The bytes
// past the end of text count as control bytes.
void ScanBlocks(std::string_view text, const ScanBits& bits);

using ScanBlocksFunction = void (*)(std::string_view text, const ScanBits& bits);

// Each version that this processor can run, by name, for the tests; the
// last is the one that ScanBlocks takes.
std::vector<std::pair<const char*, ScanBlocksFunction>> ScanBlocksVersions();

// Makes ScanBlocks take `version`, one of ScanBlocksVersions(), from now
// on: the tests convert with each version the processor can run, as the
// program takes only the best one.
void UseScanBlocksVersion(ScanBlocksFunction version);

// The instructions that the version ScanBlocks takes uses: the processor
// has them, and other code may take them too. kAvx2 comes with BMI1 and
// BMI2, as the processors with AVX2 have them: one without them would take
// the SSE2 version.
enum class ScanInstructions { kPortable, kSse2, kAvx2 };
ScanInstructions ScanBlocksInstructions();

// How far one look at a line's bits reaches: the bits of at least 57 bytes
// from any byte come in one 8-byte load, and 56 is a whole number of bytes.
inline constexpr std::size_t kLookBytes = 56;

// The marks not yet taken in one look at a line: bit i for byte start + i
// of the line, for the bytes before the line's end.
struct MarkLook {
  std::uint64_t marks = 0;
  std::size_t start = 0;
};

// A scanned line: where it ends, and where its '>' marks are, taken one by
// one in order with HasMark and TakeMark. Positions are from the start of
// the line.
struct LineScan {
  // The position of the first control byte.
  std::size_t control = 0;
  // The marks of the first look, at the line's first kLookBytes bytes.
  std::uint64_t firstMarks = 0;
  // For a line longer than that, where the marks of the later looks are:
  // the line's first byte is at bit lineStart of markBits.
  const std::uint64_t* markBits = nullptr;
  std::size_t lineStart = 0;

  // The first look, where the taking of the marks begins: a copy, so that
  // it can live in registers while they are taken.
  MarkLook FirstLook() const { return {firstMarks, 0}; }
};

// Scans the line that starts at byte `start` of a text whose bits ScanBlocks
// wrote: up to the first control byte at or after `start`, or to the end of
// the text, which ScanBlocks marked as one.
void ScanLineInBlocks(const ScanBits& bits, std::size_t start, LineScan& scan);

// The first look after the one at `after` that holds a mark of the line;
// one with no marks when the line has no more. (`scan` is a copy, so that
// a scan whose marks are taken can stay in registers.)
MarkLook LaterLook(LineScan scan, std::size_t after);

// The position of the lowest bit set in `bits`, which has one. A 32-bit
// processor counts in two halves, inline (the compiler's own count of a
// 64-bit word there is a call to its run-time library), and with no
// branch: which half holds the bit changes from mark to mark and line to
// line, and a branch on it would be guessed wrong often.
inline unsigned LowestBit(std::uint64_t bits) {
  if constexpr (sizeof(void*) < sizeof(std::uint64_t)) {
    // All ones when the low half is empty: the high half is counted, from
    // 32. (Masks, not a choice, which the compiler would make a branch.)
    const auto low = static_cast<std::uint32_t>(bits);
    const std::uint32_t inHigh = 0U - static_cast<std::uint32_t>(low == 0);
    const std::uint32_t half = low | (static_cast<std::uint32_t>(bits >> 32) & inHigh);
    // (The half is not 0: the compiler's count need not test for it.)
    return (inHigh & 32U) + static_cast<unsigned>(__builtin_ctz(half));
  } else {
    return static_cast<unsigned>(std::countr_zero(bits));
  }
}

// Whether the line has a mark not yet taken: moves `look` on to the next
// look that has one when it has none left.
inline bool HasMark(const LineScan& scan, MarkLook& look) {
  if (look.marks == 0) [[unlikely]] {
    look = LaterLook(scan, look.start);
  }
  return look.marks != 0;
}

// Takes the next mark from a look that has one, and gives its position.
inline std::size_t TakeMark(MarkLook& look) {
  const std::size_t mark = look.start + LowestBit(look.marks);
  look.marks &= look.marks - 1;
  return mark;
}

#endif  // YARB2DUNQ_CONVERT_LINE_SCAN_H_
