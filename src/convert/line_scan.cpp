#include "convert/line_scan.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define YARB2DUNQ_X86 1
#include <immintrin.h>
// The C library on Linux has asked the processor what it has as the
// program started, and tells it: asking again costs a trap to the
// hypervisor per question on a virtual machine, more than a short run's
// conversion. Elsewhere the compiler's run-time asks.
#if defined(__GLIBC__) && __has_include(<sys/platform/x86.h>)
#define YARB2DUNQ_CPU_FEATURES_OF_GLIBC 1
// (A C header: C++ calls C's _Bool bool.)
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#endif
#endif

namespace {

// The bits of a chunk of bytes, or of a block: byte i at bit i.
struct ChunkBits {
  std::uint64_t controls;
  std::uint64_t marks;
};

// The eight bytes at `at`, the first the lowest.
inline std::uint64_t LoadLittleEndian(const char* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) {
    word = __builtin_bswap64(word);
  }
  return word;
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

  static ChunkBits Masks(const char* at) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = kEach * 0x7F;
    const std::uint64_t word = LoadLittleEndian(at);
    // A byte below 0x80 is below 0x20 when adding 0x60 leaves its high bit
    // clear; a byte is '>' when it is zero after the exclusive or.
    const std::uint64_t controls = ~(((word & kLow7) + kEach * 0x60) | word) & ~kLow7;
    const std::uint64_t marked = word ^ (kEach * '>');
    const std::uint64_t marks = ~(((marked & kLow7) + kLow7) | marked) & ~kLow7;
    return {HighBits(controls), HighBits(marks)};
  }
};

// Writes the bits of the block at `at` to word `block` of each array (`bits`
// a copy: the bytes stored could otherwise be where its pointers are), as
// many chunks of a smaller kind side by side. The bits of a chunk of 16
// bytes or more are stored as they are, on a processor that keeps the low
// bytes of a word first: no shifting and joining of them.
template <typename Chunk>
inline void KeepBlock(const char* at, ScanBits bits, std::size_t block) {
  if constexpr (Chunk::kBytes >= 16 && std::endian::native == std::endian::little) {
    for (std::size_t i = 0; i < kBlockBytes; i += Chunk::kBytes) {
      const ChunkBits chunk = Chunk::Masks(at + i);
      const auto controls = static_cast<std::uint32_t>(chunk.controls);
      const auto marks = static_cast<std::uint32_t>(chunk.marks);
      std::memcpy(reinterpret_cast<char*>(bits.controls + block) + i / 8, &controls,
                  Chunk::kBytes / 8);
      std::memcpy(reinterpret_cast<char*>(bits.marks + block) + i / 8, &marks, Chunk::kBytes / 8);
    }
  } else {
    ChunkBits masks{0, 0};
    for (std::size_t i = 0; i < kBlockBytes; i += Chunk::kBytes) {
      const ChunkBits chunk = Chunk::Masks(at + i);
      masks.controls |= chunk.controls << i;
      masks.marks |= chunk.marks << i;
    }
    bits.controls[block] = masks.controls;
    bits.marks[block] = masks.marks;
  }
}

// Every whole block, then the last bytes in a block of their own filled out
// with control bytes, then the blocks that end every line.
template <typename Chunk>
inline void ScanBlocksWith(std::string_view text, const ScanBits bits) {
  const std::size_t wholeBlocks = text.size() / kBlockBytes;
  for (std::size_t block = 0; block < wholeBlocks; ++block) {
    KeepBlock<Chunk>(text.data() + block * kBlockBytes, bits, block);
  }
  std::size_t block = wholeBlocks;
  if (const std::size_t rest = text.size() - block * kBlockBytes; rest > 0) {
    char last[kBlockBytes] = {};
    std::memcpy(last, text.data() + block * kBlockBytes, rest);
    KeepBlock<Chunk>(last, bits, block);
    ++block;
  }
  for (const std::size_t end = block + 2; block < end; ++block) {
    bits.controls[block] = ~std::uint64_t{0};
    bits.marks[block] = 0;
  }
}

void ScanBlocksPortable(std::string_view text, const ScanBits& bits) {
  ScanBlocksWith<WordChunk>(text, bits);
}

#ifdef YARB2DUNQ_X86
// Sixteen bytes, then thirty-two, in a vector. Bytes up to 0x1F are those
// that an unsigned subtraction of 0x1F, with saturation, takes to zero.

struct Sse2Chunk {
  static constexpr std::size_t kBytes = 16;

  [[gnu::target("sse2")]] static ChunkBits Masks(const char* at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i controls =
        _mm_cmpeq_epi8(_mm_subs_epu8(bytes, _mm_set1_epi8(0x1F)), _mm_setzero_si128());
    const __m128i marks = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('>'));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(controls)),
            static_cast<std::uint32_t>(_mm_movemask_epi8(marks))};
  }
};

struct Avx2Chunk {
  static constexpr std::size_t kBytes = 32;

  [[gnu::target("avx2")]] static ChunkBits Masks(const char* at) {
    const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i controls =
        _mm256_cmpeq_epi8(_mm256_subs_epu8(bytes, _mm256_set1_epi8(0x1F)), _mm256_setzero_si256());
    const __m256i marks = _mm256_cmpeq_epi8(bytes, _mm256_set1_epi8('>'));
    return {static_cast<std::uint32_t>(_mm256_movemask_epi8(controls)),
            static_cast<std::uint32_t>(_mm256_movemask_epi8(marks))};
  }
};

// Each is compiled whole for its instructions, its chunks' included.
[[gnu::target("sse2"), gnu::flatten]] void ScanBlocksSse2(std::string_view text,
                                                          const ScanBits& bits) {
  ScanBlocksWith<Sse2Chunk>(text, bits);
}

[[gnu::target("avx2"), gnu::flatten]] void ScanBlocksAvx2(std::string_view text,
                                                          const ScanBits& bits) {
  ScanBlocksWith<Avx2Chunk>(text, bits);
}
#endif

// Every version, better ones later; those that this processor cannot run
// are null.
std::array<std::pair<const char*, ScanBlocksFunction>, 3> AllVersions() {
#ifdef YARB2DUNQ_X86
#ifdef YARB2DUNQ_CPU_FEATURES_OF_GLIBC
  const bool sse2 = CPU_FEATURE_ACTIVE(SSE2);
  const bool avx2 =
      CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI1) && CPU_FEATURE_ACTIVE(BMI2);
#else
  __builtin_cpu_init();
  const bool sse2 = __builtin_cpu_supports("sse2");
  const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
                    __builtin_cpu_supports("bmi2");
#endif
  return {{{"portable", ScanBlocksPortable},
           {"SSE2", sse2 ? ScanBlocksSse2 : nullptr},
           {"AVX2", avx2 ? ScanBlocksAvx2 : nullptr}}};
#else
  return {{{"portable", ScanBlocksPortable}, {"SSE2", nullptr}, {"AVX2", nullptr}}};
#endif
}

constexpr std::uint64_t kLookMask = (std::uint64_t{1} << kLookBytes) - 1;

// The bits of bytes `at` on, for at least kLookBytes + 1 bytes: the eight
// bytes of the array that hold the bit of byte `at`, shifted down to it.
inline std::uint64_t BitsFrom(const std::uint64_t* bits, std::size_t at) {
  return LoadLittleEndian(reinterpret_cast<const char*>(bits) + at / 8) >> (at % 8);
}

}  // namespace

std::vector<std::pair<const char*, ScanBlocksFunction>> ScanBlocksVersions() {
  std::vector<std::pair<const char*, ScanBlocksFunction>> versions;
  for (const auto& version : AllVersions()) {
    if (version.second != nullptr) {
      versions.push_back(version);
    }
  }
  return versions;
}

namespace {

// The version that ScanBlocks takes: the best, found at its first call,
// unless a test has chosen another.
ScanBlocksFunction chosenVersion = nullptr;

// The version that ScanBlocks takes, chosen at the first need.
ScanBlocksFunction ChosenVersion() {
  if (chosenVersion == nullptr) [[unlikely]] {
    chosenVersion = ScanBlocksVersions().back().second;
  }
  return chosenVersion;
}

}  // namespace

void UseScanBlocksVersion(ScanBlocksFunction version) { chosenVersion = version; }

void ScanBlocks(std::string_view text, const ScanBits& bits) { ChosenVersion()(text, bits); }

ScanInstructions ScanBlocksInstructions() {
  const ScanBlocksFunction version = ChosenVersion();
  if (version == ScanBlocksPortable) {
    return ScanInstructions::kPortable;
  }
#ifdef YARB2DUNQ_X86
  if (version == ScanBlocksAvx2) {
    return ScanInstructions::kAvx2;
  }
#endif
  return ScanInstructions::kSse2;
}

void ScanLineInBlocks(const ScanBits& bits, std::size_t start, LineScan& scan) {
  const std::uint64_t marks = BitsFrom(bits.marks, start);
  const std::uint64_t controls = BitsFrom(bits.controls, start) & kLookMask;
  if (controls != 0) [[likely]] {
    // The line ends in the first look: its marks are those below the
    // lowest control bit, and there are no later looks to take.
    scan.control = LowestBit(controls);
    scan.firstMarks = marks & (controls ^ (controls - 1));
    return;
  }
  scan.firstMarks = marks & kLookMask;
  scan.markBits = bits.marks;
  scan.lineStart = start;
  for (std::size_t at = start + kLookBytes;; at += kLookBytes) {
    if (const std::uint64_t later = BitsFrom(bits.controls, at); later != 0) {
      scan.control = at - start + LowestBit(later);
      return;
    }
  }
}

MarkLook LaterLook(LineScan scan, std::size_t after) {
  for (std::size_t start = after + kLookBytes; start < scan.control; start += kLookBytes) {
    const std::size_t left = scan.control - start;
    const std::uint64_t beforeEnd = left < kLookBytes ? (std::uint64_t{1} << left) - 1 : kLookMask;
    if (const std::uint64_t marks = BitsFrom(scan.markBits, scan.lineStart + start) & beforeEnd;
        marks != 0) {
      return {marks, start};
    }
  }
  return {0, scan.control};
}
