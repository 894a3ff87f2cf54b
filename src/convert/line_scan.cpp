#include "convert/line_scan.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The bits of one chunk of bytes: a mask of the control bytes and one of the
// '>' marks, with the bit of byte i at i << Chunk::kShift.
struct ChunkMasks {
  std::uint64_t controls;
  std::uint64_t marks;
};

// Adds the marks of one chunk at `base`, at most 32 of them.
inline void AddMarks(LineScan& scan, std::size_t& count, std::uint64_t marks, std::size_t base,
                     int shift) {
  if (count >= kMarksKept) {
    count += static_cast<std::size_t>(std::popcount(marks));
    return;
  }
  for (; marks != 0; marks &= marks - 1) {
    scan.marks[count++] = static_cast<std::uint32_t>(
        base + (static_cast<unsigned>(std::countr_zero(marks)) >> shift));
  }
}

// Scans text[at, ...) chunk by chunk while whole chunks remain. True when it
// found the first control byte, false when it stopped at `at`, before the
// bytes that make no whole chunk.
template <typename Chunk>
bool ScanChunks(std::string_view text, std::size_t& at, LineScan& scan, std::size_t& count) {
  for (; at + Chunk::kBytes <= text.size(); at += Chunk::kBytes) {
    const auto [controls, marks] = Chunk::Masks(text.data() + at);
    if (controls != 0) {
      const std::uint64_t firstControl = controls & (~controls + 1);
      AddMarks(scan, count, marks & (firstControl - 1), at, Chunk::kShift);
      at += static_cast<unsigned>(std::countr_zero(firstControl)) >> Chunk::kShift;
      return true;
    }
    AddMarks(scan, count, marks, at, Chunk::kShift);
  }
  return false;
}

// One byte at a time: the end of every scan, and all of it where words do
// not hold their bytes in the order of memory.
struct ByteChunk {
  static constexpr std::size_t kBytes = 1;
  static constexpr int kShift = 0;

  static ChunkMasks Masks(const char* at) {
    const auto byte = static_cast<unsigned char>(*at);
    return {byte < 0x20, byte == '>'};
  }
};

template <typename Chunk>
void Scan(std::string_view text, LineScan& scan) {
  std::size_t at = 0;
  std::size_t count = 0;
  if (!ScanChunks<Chunk>(text, at, scan, count)) {
    ScanChunks<ByteChunk>(text, at, scan, count);
  }
  scan.control = at;
  scan.markCount = count;
}

// Eight bytes in a 64-bit word; the bit of byte i is the high bit of that
// byte, 8 i + 7, shifted down to 8 i. Exact for every byte: no carry crosses
// from one byte to the next.
struct WordChunk {
  static constexpr std::size_t kBytes = 8;
  static constexpr int kShift = 3;

  static ChunkMasks Masks(const char* at) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = kEach * 0x7F;
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    // A byte below 0x80 is below 0x20 when adding 0x60 leaves its high bit
    // clear; a byte is '>' when it is zero after the exclusive or.
    const std::uint64_t controls = ~(((word & kLow7) + kEach * 0x60) | word) & ~kLow7;
    const std::uint64_t marked = word ^ (kEach * '>');
    const std::uint64_t marks = ~(((marked & kLow7) + kLow7) | marked) & ~kLow7;
    return {controls >> 7, marks >> 7};
  }
};

#ifdef __SSE2__
// Sixteen bytes in a vector; the bit of byte i is bit i.
struct Sse2Chunk {
  static constexpr std::size_t kBytes = 16;
  static constexpr int kShift = 0;

  static ChunkMasks Masks(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    // Bytes up to 0x1F are those that an unsigned subtraction of 0x1F takes
    // to zero.
    const __m128i controls =
        _mm_cmpeq_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_setzero_si128());
    const __m128i marks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>'));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(controls)),
            static_cast<std::uint32_t>(_mm_movemask_epi8(marks))};
  }
};
#endif

}  // namespace

void ScanLinePortable(std::string_view text, LineScan& scan) {
  if constexpr (std::endian::native == std::endian::little) {
    Scan<WordChunk>(text, scan);
  } else {
    Scan<ByteChunk>(text, scan);
  }
}

#ifdef __SSE2__
void ScanLineSse2(std::string_view text, LineScan& scan) { Scan<Sse2Chunk>(text, scan); }
#endif

void ScanLine(std::string_view text, LineScan& scan) {
#ifdef __SSE2__
  ScanLineSse2(text, scan);
#else
  ScanLinePortable(text, scan);
#endif
}
