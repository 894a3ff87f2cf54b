#include "convert/line_scan.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// The bits of a chunk of bytes, one per byte, byte i at bit i: a mask of the
// control bytes and one of the '>' marks.
struct ChunkMasks {
  std::uint64_t controls;
  std::uint64_t marks;
};

// Adds the marks of one chunk at `base`, at most 64 of them: marks has room
// past kMarksKept for all of them, so that each is taken without a test.
inline void AddMarks(LineScan& scan, std::size_t& count, std::uint64_t marks, std::size_t base) {
  if (count >= kMarksKept) {
    count += static_cast<std::size_t>(std::popcount(marks));
    return;
  }
  for (; marks != 0; marks &= marks - 1) {
    scan.marks[count++] =
        static_cast<std::uint32_t>(base + static_cast<unsigned>(std::countr_zero(marks)));
  }
}

// Scans text[at, ...) chunk by chunk while whole chunks remain. True when it
// found the first control byte (and left `at` there), false when it stopped
// at `at`, before the bytes that make no whole chunk.
template <typename Chunk>
bool ScanChunks(std::string_view text, std::size_t& at, LineScan& scan, std::size_t& count) {
  for (; at + Chunk::kBytes <= text.size(); at += Chunk::kBytes) {
    const auto [controls, marks] = Chunk::Masks(text.data() + at);
    if (controls != 0) {
      const std::uint64_t firstControl = controls & (~controls + 1);
      AddMarks(scan, count, marks & (firstControl - 1), at);
      at += static_cast<unsigned>(std::countr_zero(firstControl));
      return true;
    }
    AddMarks(scan, count, marks, at);
  }
  return false;
}

// One byte at a time: the end of every scan, and all of it where words do
// not hold their bytes in the order of memory.
struct ByteChunk {
  static constexpr std::size_t kBytes = 1;

  static ChunkMasks Masks(const char* at) {
    const auto byte = static_cast<unsigned char>(*at);
    return {byte < 0x20, byte == '>'};
  }
};

// Sixty-four bytes, as many chunks of a smaller kind side by side: most
// lines fit in one, so that a line takes one look with no test between its
// chunks.
template <typename Chunk>
struct BlockOf {
  static constexpr std::size_t kBytes = 64;

  static ChunkMasks Masks(const char* at) {
    ChunkMasks block{0, 0};
    for (std::size_t i = 0; i < kBytes; i += Chunk::kBytes) {
      const ChunkMasks chunk = Chunk::Masks(at + i);
      block.controls |= chunk.controls << i;
      block.marks |= chunk.marks << i;
    }
    return block;
  }
};

// Blocks, then chunks, then the last bytes.
template <typename Chunk>
void Scan(std::string_view text, LineScan& scan) {
  std::size_t at = 0;
  std::size_t count = 0;
  if (!ScanChunks<BlockOf<Chunk>>(text, at, scan, count) &&
      !ScanChunks<Chunk>(text, at, scan, count)) {
    ScanChunks<ByteChunk>(text, at, scan, count);
  }
  scan.control = at;
  scan.markCount = count;
}

// Eight bytes in a 64-bit word. Exact for every byte: no carry crosses from
// one byte to the next.
struct WordChunk {
  static constexpr std::size_t kBytes = 8;

  // The high bits of the eight bytes of `word`, gathered into bits 0 to 7:
  // the product puts the high bit of byte i at bit 56 + i, with no carry.
  static std::uint64_t HighBits(std::uint64_t word) {
    return ((word >> 7) * 0x0102040810204080) >> 56;
  }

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
    return {HighBits(controls), HighBits(marks)};
  }
};

#ifdef __SSE2__
// Sixteen bytes in a vector.
struct Sse2Chunk {
  static constexpr std::size_t kBytes = 16;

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
