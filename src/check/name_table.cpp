#include "check/name_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <initializer_list>

#include "platform/ascii.h"
#include "platform/platform.h"
#include "text/failure.h"
#include "text/messages.h"

namespace {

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

}  // namespace

std::uint64_t WithHighCaseFolded(std::uint64_t folded) {
  const HighCapitals& capitals = Language == LangRussian ? kCapitals1251 : kCapitals1252;
  for (unsigned shift = 0; shift < 64; shift += 8) {
    const auto byte = static_cast<unsigned char>(folded >> shift);
    if (byte >= 0x80) {
      folded ^= static_cast<std::uint64_t>(byte ^ capitals[byte - 0x80]) << shift;
    }
  }
  return folded;
}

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

namespace {

constexpr std::size_t kParts = std::size_t{1} << NameUses::kPartBits;
static_assert(sizeof(NameUses::Bucket) == 64 && platform::kPageBytes % 64 == 0);
constexpr std::uint32_t kBucketsInPage = platform::kPageBytes / sizeof(NameUses::Bucket);

// The bucket where a walk for `hashLow` begins in a part of `size` buckets:
// the hash's low half scaled to the size, so that homes rise with hashes
// and a growth moves the entries of each bucket to about the same place.
std::uint32_t HomeOf(std::uint32_t hashLow, std::uint32_t size) {
  return static_cast<std::uint32_t>((std::uint64_t{hashLow} * size) >> 32);
}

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

bool Holds(const NameUses::Bucket& bucket, std::uint32_t i, const EntryHash& hash) {
  return bucket.hashLow[i] == hash.low && bucket.hashHigh[i] == hash.high &&
         TopOf(bucket, i) == hash.top;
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
void Grow(NameUses::Part& part, std::uint32_t index) {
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

std::uint32_t PartIndexOf(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash >> (64 - NameUses::kPartBits));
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

void PrepareFirstUse(const NameUses& uses, std::uint64_t hash) {
  if (!uses.parts.empty()) {
    const NameUses::Part& part = uses.parts[PartIndexOf(hash)];
    if (const std::uint32_t buckets = BucketsIn(part); buckets != 0) {
      // For writing, as most names are new.
      __builtin_prefetch(&part.buckets[HomeOf(static_cast<std::uint32_t>(hash), buckets)], 1);
    }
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
      for (std::uint32_t i = 0; i < bucket.count; ++i) {
        if (Holds(bucket, i, entryHash)) {
          return bucket.line[i];
        }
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
