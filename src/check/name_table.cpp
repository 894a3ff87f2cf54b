#include "check/name_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/ascii.h"
#include "platform/platform.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

// Eight bytes with a to z made A to Z, all at once: 0x20 comes off each
// byte from 0x61 to 0x7A.
std::uint64_t WithCaseFolded(std::uint64_t bytes) {
  const std::uint64_t low7 = bytes & ~kEachByteHighBit;
  const std::uint64_t fromA = low7 + (0x80 - 'a') * kEachByteOne;      // high bit: at least 'a'
  const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kEachByteOne;  // high bit: past 'z'
  const std::uint64_t lowercase = fromA & ~pastZ & ~bytes & kEachByteHighBit;
  return bytes ^ (lowercase >> 2);
}

// The capital of each byte from 0x80 on in an ANSI code page, from the
// pairs (small, capital) of its letters outside ASCII.
using HighCapitals = std::array<unsigned char, 128>;

consteval HighCapitals CapitalsOf(std::initializer_list<std::array<unsigned char, 2>> pairs) {
  HighCapitals capitals{};
  for (std::size_t i = 0; i < capitals.size(); ++i) {
    capitals[i] = static_cast<unsigned char>(0x80 + i);
  }
  for (const auto& pair : pairs) {
    capitals[pair[0] - 0x80] = pair[1];
  }
  return capitals;
}

consteval HighCapitals CapitalsWithRun(HighCapitals capitals, unsigned char first,
                                       unsigned char last, unsigned char skipped) {
  for (unsigned code = first; code <= last; ++code) {
    if (code != skipped) {
      capitals[code - 0x80] = static_cast<unsigned char>(code - 0x20);
    }
  }
  return capitals;
}

// Code page 1251: the Cyrillic letters (0xE0 to 0xFF small, 0xC0 to 0xDF
// capital) and those of Serbian, Macedonian, Ukrainian and Belarusian.
constexpr HighCapitals kCapitals1251 = CapitalsWithRun(CapitalsOf({{0x83, 0x81},
                                                                   {0x90, 0x80},
                                                                   {0x9A, 0x8A},
                                                                   {0x9C, 0x8C},
                                                                   {0x9D, 0x8D},
                                                                   {0x9E, 0x8E},
                                                                   {0x9F, 0x8F},
                                                                   {0xA2, 0xA1},
                                                                   {0xB3, 0xB2},
                                                                   {0xB4, 0xA5},
                                                                   {0xB8, 0xA8},
                                                                   {0xBA, 0xAA},
                                                                   {0xBC, 0xA3},
                                                                   {0xBE, 0xBD},
                                                                   {0xBF, 0xAF}}),
                                                       0xE0, 0xFF, 0);
// Code page 1252: the Latin letters with accents, 0xE0 to 0xFE but the
// division sign, and the few between 0x80 and 0x9F.
constexpr HighCapitals kCapitals1252 = CapitalsWithRun(
    CapitalsOf({{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}}), 0xE0, 0xFE, 0xF7);

// The bytes from 0x80 on of eight bytes whose ASCII letters are capitals
// made capital too, in the code page of the messages' language. Apart, so
// that the hash of an ASCII name stays inline.
[[gnu::noinline]] std::uint64_t WithHighCaseFolded(std::uint64_t folded) {
  const HighCapitals& capitals = Language == LangRussian ? kCapitals1251 : kCapitals1252;
  for (unsigned shift = 0; shift < 64; shift += 8) {
    const auto byte = static_cast<unsigned char>(folded >> shift);
    if (byte >= 0x80) {
      folded ^= static_cast<std::uint64_t>(byte ^ capitals[byte - 0x80]) << shift;
    }
  }
  return folded;
}

// Eight bytes with every letter made capital, in the code page of the
// messages' language.
std::uint64_t WithAnsiCaseFolded(std::uint64_t bytes) {
  const std::uint64_t folded = WithCaseFolded(bytes);
  if ((bytes & kEachByteHighBit) == 0) [[likely]] {
    return folded;
  }
  return WithHighCaseFolded(folded);
}

std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDu;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53u;
  return value ^ (value >> 33);
}

// The 128-bit product of `a` and `b`, its halves folded into one.
std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b) {
#ifdef __SIZEOF_INT128__
  __extension__ typedef unsigned __int128 Product;
  const Product product = static_cast<Product>(a) * b;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#else
  // (The 32-bit program: four products of 32 bits.)
  const std::uint64_t low = (a & 0xFFFFFFFFu) * (b & 0xFFFFFFFFu);
  const std::uint64_t middleA = (a >> 32) * (b & 0xFFFFFFFFu);
  const std::uint64_t middleB = (a & 0xFFFFFFFFu) * (b >> 32);
  const std::uint64_t carry =
      ((low >> 32) + (middleA & 0xFFFFFFFFu) + (middleB & 0xFFFFFFFFu)) >> 32;
  const std::uint64_t high = (a >> 32) * (b >> 32) + (middleA >> 32) + (middleB >> 32) + carry;
  return (low + (middleA << 32) + (middleB << 32)) ^ high;
#endif
}

}  // namespace

NameKey DrawNameKey() {
  NameKey key{};
  if (!platform::RandomBytes(key.data(), sizeof key)) {
    // The addresses of this run's stack and code, which the system places
    // anew at each run.
    std::uint64_t seed =
        reinterpret_cast<std::uintptr_t>(&key) ^
        std::rotl(std::uint64_t{reinterpret_cast<std::uintptr_t>(&DrawNameKey)}, 32);
    for (std::uint64_t& word : key) {
      seed += 0x9E3779B97F4A7C15u;
      word = Mixed(seed);
    }
  }
  return key;
}

std::uint64_t NameHash(const NameKey& key, RecordKind kind, std::string_view name,
                       bool foldAnsiLetters) {
  // Eight bytes at a time, letter case aside, each taken in by a product of
  // 128 bits with the hash so far, both under the key, and mixed once at the
  // end. A difference between two names' bytes changes the product by an
  // amount that depends on the key, so no list can make it cancel out in the
  // next bytes, as it could after a plain multiply (whose top bit, flipped,
  // flips only the top bit of the product). The last eight bytes of a name
  // longer than eight overlap the ones before; a shorter name comes in two
  // overlapping halves, or byte by byte. The kind and the length come
  // first, so that names that differ only in where the bytes overlap never
  // match.
  std::uint64_t hash = key[0] ^ (static_cast<std::uint64_t>(kind) << 56 ^ name.size());
  const auto take = [&hash, &key, foldAnsiLetters](std::uint64_t bytes) {
    hash = FoldedProduct(
        (foldAnsiLetters ? WithAnsiCaseFolded(bytes) : WithCaseFolded(bytes)) ^ key[1],
        hash ^ key[2]);
  };
  const auto load = [](const char* at, std::size_t size) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, size);
    return bytes;
  };
  const std::size_t size = name.size();
  if (size >= 8) {
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      take(load(name.data() + at, 8));
    }
    take(load(name.data() + size - 8, 8));
  } else if (size >= 4) {
    take(load(name.data(), 4) | load(name.data() + size - 4, 4) << 32);
  } else {
    std::uint64_t bytes = 0;
    for (std::size_t at = 0; at < size; ++at) {
      bytes = bytes << 8 | static_cast<unsigned char>(name[at]);
    }
    take(bytes);
  }
  return Mixed(hash);
}

namespace {

constexpr std::size_t kParts = std::size_t{1} << NameUses::kPartBits;
static_assert(sizeof(NameUses::Bucket) == 64 && platform::kPageBytes % 64 == 0);
constexpr std::uint32_t kBucketsInPage = platform::kPageBytes / sizeof(NameUses::Bucket);

// The bucket after `at` in a walk along `buckets`: the last one is
// followed by the first.
std::uint32_t NextBucket(std::uint32_t at, std::uint32_t buckets) {
  return at + 1 == buckets ? 0 : at + 1;
}

// The first bucket with room from the home of `hashLow` on: every part
// keeps room, so a walk ends.
std::uint32_t BucketWithRoom(const NameUses::Part& part, std::uint32_t hashLow) {
  const std::uint32_t buckets = BucketsIn(part);
  std::uint32_t at = HomeOf(hashLow, buckets);
  while (part.buckets[at].count == NameUses::kBucketEntries) {
    at = NextBucket(at, buckets);
  }
  return at;
}

// An entry's hash, less the part's bits: the low half, the 16 bits above
// it, and the 4 above those.
struct EntryHash {
  std::uint32_t low;
  std::uint16_t high;
  std::uint8_t top;
};

EntryHash EntryHashOf(std::uint64_t hash) {
  return {static_cast<std::uint32_t>(hash), static_cast<std::uint16_t>(hash >> 32),
          static_cast<std::uint8_t>((hash >> 48) & 0xF)};
}

unsigned TopOf(const NameUses::Bucket& bucket, std::uint32_t i) {
  return (bucket.hashTop[i / 2] >> (i % 2 * 4)) & 0xFU;
}

// The entries of `bucket` that hold `hash`, a bit each. Every low half is
// compared, with no test of the count between them: a walk's length in a
// bucket would be a branch that the processor guesses wrong at most names.
// (An entry past the count is zero, and is masked off.)
std::uint32_t EntriesHolding(const NameUses::Bucket& bucket, const EntryHash& hash) {
  std::uint32_t lows = 0;
#ifdef __SSE2__
  // Four at a time: entries 0 to 3, and 2 to 5.
  static_assert(NameUses::kBucketEntries == 6);
  const __m128i want = _mm_set1_epi32(static_cast<int>(hash.low));
  const auto matchesAt = [&bucket, want](std::uint32_t first) {
    const __m128i lowHalves =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(bucket.hashLow + first));
    return static_cast<std::uint32_t>(
               _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(lowHalves, want))))
           << first;
  };
  lows = matchesAt(0) | matchesAt(2);
#else
  for (std::uint32_t i = 0; i < NameUses::kBucketEntries; ++i) {
    lows |= static_cast<std::uint32_t>(bucket.hashLow[i] == hash.low) << i;
  }
#endif
  lows &= (1U << bucket.count) - 1;
  std::uint32_t held = 0;
  for (; lows != 0; lows &= lows - 1) {
    const auto i = static_cast<std::uint32_t>(std::countr_zero(lows));
    if (bucket.hashHigh[i] == hash.high && TopOf(bucket, i) == hash.top) {
      held |= 1U << i;
    }
  }
  return held;
}

void Put(NameUses::Bucket& bucket, const EntryHash& hash, std::uint32_t line) {
  const std::uint32_t i = bucket.count++;
  bucket.hashLow[i] = hash.low;
  bucket.hashHigh[i] = hash.high;
  bucket.hashTop[i / 2] =
      static_cast<std::uint8_t>(bucket.hashTop[i / 2] | hash.top << (i % 2 * 4));
  bucket.line[i] = line;
}

// The pages of a table that `aim` says.
std::size_t PagesFor(std::uint64_t aim) {
  constexpr std::uint64_t kAimInPage = std::uint64_t{kBucketsInPage} << NameUses::kPartBits;
  return static_cast<std::size_t>((aim + kAimInPage - 1) / kAimInPage);
}

// Gives `part` a third more buckets, to whole pages, or its first ones, and
// puts every entry anew, in the order of the old buckets: the writes go
// along the new table. The first sizes, from kFirstBuckets up to twice that
// by the part's `index`, keep the parts from growing all at once: they fill
// at one pace, and sized alike, a list that ends just after their growth
// would hold a third more room than its names take. Their sizes grow from
// the aim, not from the pages, so that the rounding keeps them apart.
[[gnu::noinline, gnu::cold]] void Grow(NameUses::Part& part, std::uint32_t index) {
  NameUses::Part grown;
  grown.aim = part.aim != 0 ? part.aim : std::uint64_t{NameUses::kFirstBuckets} * (kParts + index);
  // (A third more of a small aim may round to the same pages.)
  while (PagesFor(grown.aim) * kBucketsInPage <= BucketsIn(part)) {
    grown.aim += grown.aim / 3;
  }
  const std::size_t bytes = PagesFor(grown.aim) * platform::kPageBytes;
  // (The pages come zeroed: every bucket empty.)
  void* pages = platform::AllocatePages(bytes);
  if (pages == nullptr) {
    FailForWantOfMemory();
  }
  grown.buckets = {
      static_cast<NameUses::Bucket*>(pages),
      NameUses::FreeBuckets{static_cast<std::uint32_t>(bytes / sizeof(NameUses::Bucket)), false}};
  grown.used = part.used;
  const std::uint32_t buckets = BucketsIn(part);
  for (std::uint32_t b = 0; b < buckets; ++b) {
    const NameUses::Bucket& bucket = part.buckets[b];
    for (std::uint32_t i = 0; i < bucket.count; ++i) {
      const EntryHash hash{bucket.hashLow[i], bucket.hashHigh[i],
                           static_cast<std::uint8_t>(TopOf(bucket, i))};
      Put(grown.buckets[BucketWithRoom(grown, hash.low)], hash, bucket.line[i]);
    }
  }
  part = std::move(grown);
}

// The square root of `value`, rounded down. (In integers: the C library's
// would make the program load the mathematics library at every start.)
std::uint64_t SquareRoot(std::uint64_t value) {
  std::uint64_t root = 0;
  for (std::uint64_t bit = std::uint64_t{1} << 31; bit != 0; bit >>= 1) {
    if ((root | bit) * (root | bit) <= value) {
      root |= bit;
    }
  }
  return root;
}

}  // namespace

void ExpectNames(NameUses& uses, std::uint64_t names) {
  names = std::min(names, kMostExpectedNames);
  uses.parts.resize(kParts);
  // A table's share, with room for three standard deviations more (the
  // shares of random hashes differ by about their square root), at no more
  // than nine tenths of its entries.
  const std::uint64_t share = names / kParts;
  const std::uint64_t room = 8 + share + 3 * SquareRoot(share);
  const std::uint64_t buckets =
      (room * 10 + NameUses::kBucketEntries * 9 - 1) / (NameUses::kBucketEntries * 9);
  std::size_t pages = 0;
  for (std::uint32_t index = 0; index < kParts; ++index) {
    NameUses::Part& part = uses.parts[index];
    part.aim =
        std::max(buckets * kParts, std::uint64_t{NameUses::kFirstBuckets} * (kParts + index));
    pages += PagesFor(part.aim);
  }
  // In one block; where the system has no such block, each table takes its
  // own pages at its first name, as without this.
  auto* const block =
      static_cast<NameUses::Bucket*>(platform::AllocatePages(pages * platform::kPageBytes));
  if (block == nullptr) {
    return;
  }
  uses.firstPages = {block, {static_cast<std::uint32_t>(pages * kBucketsInPage), false}};
  std::size_t at = 0;
  for (NameUses::Part& part : uses.parts) {
    const auto count = static_cast<std::uint32_t>(PagesFor(part.aim) * kBucketsInPage);
    part.buckets = {block + at, {count, true}};
    at += count;
  }
}

void NameUses::FreeBuckets::operator()(Bucket* buckets) const {
  if (!inFirstPages) {
    platform::FreePages(buckets, count * sizeof(Bucket));
  }
}

std::uint64_t FirstUseOfHash(NameUses& uses, std::uint64_t hash, std::uint64_t line) {
  if (uses.parts.empty()) {
    uses.parts.resize(kParts);
  }
  const std::uint32_t index = PartIndexOf(hash);
  NameUses::Part& part = uses.parts[index];
  const EntryHash entryHash = EntryHashOf(hash);
  // Along the buckets from the home, up to the first with room: no entry of
  // the hash is past it.
  const std::uint32_t buckets = BucketsIn(part);
  std::uint32_t at = 0;
  if (buckets != 0) {
    for (at = HomeOf(entryHash.low, buckets);; at = NextBucket(at, buckets)) {
      const NameUses::Bucket& bucket = part.buckets[at];
      if (const std::uint32_t held = EntriesHolding(bucket, entryHash); held != 0) [[unlikely]] {
        return bucket.line[std::countr_zero(held)];
      }
      if (bucket.count < NameUses::kBucketEntries) {
        break;
      }
    }
  }
  if (line == 0 || line > UINT32_MAX) {
    return 0;
  }
  // At most nine tenths of the entries used.
  if (std::uint64_t{part.used + 1} * 10 > std::uint64_t{buckets} * NameUses::kBucketEntries * 9) {
    Grow(part, index);
    at = BucketWithRoom(part, entryHash.low);
  }
  Put(part.buckets[at], entryHash, static_cast<std::uint32_t>(line));
  ++part.used;
  ++uses.used;
  return 0;
}

std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line) {
  return FirstUseOfHash(uses, NameHash(uses.key, kind, name), line);
}
