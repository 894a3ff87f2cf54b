// The names of a list's records, each kept with the line of its first use,
// for the check's test of repeated names: a hash under a key drawn at each
// run, and tables of those hashes that a list's start may size.
#ifndef YARB2DUNQ_CHECK_NAME_TABLE_H_
#define YARB2DUNQ_CHECK_NAME_TABLE_H_

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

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
std::uint64_t NameHash(const NameKey& key, RecordKind kind, std::string_view name,
                       bool foldAnsiLetters = true);

// The table that keeps `hash`: the one its top bits choose.
inline std::uint32_t PartIndexOf(std::uint64_t hash) {
  return static_cast<std::uint32_t>(hash >> (64 - NameUses::kPartBits));
}

// The bucket where a walk for `hashLow` begins in a part of `size` buckets:
// the hash's low half scaled to the size, so that homes rise with hashes
// and a growth moves the entries of each bucket to about the same place.
inline std::uint32_t HomeOf(std::uint32_t hashLow, std::uint32_t size) {
  return static_cast<std::uint32_t>((std::uint64_t{hashLow} * size) >> 32);
}

// Has the processor bring the table's place for `hash` into its cache: a
// table larger than the cache costs a wait for memory at each name, unless
// it is asked for some work ahead of FirstUseOfHash. Inline in its caller:
// a function whose only effect is the request looks to the optimiser across
// modules like one without any, and it drops the calls (the check of a list
// of 100 MB then took 1.5 to 2 times as long).
[[gnu::always_inline]] inline void PrepareFirstUse(const NameUses& uses, std::uint64_t hash) {
  if (!uses.parts.empty()) {
    const NameUses::Part& part = uses.parts[PartIndexOf(hash)];
    if (const std::uint32_t buckets = BucketsIn(part); buckets != 0) {
      // For writing, as most names are new.
      __builtin_prefetch(&part.buckets[HomeOf(static_cast<std::uint32_t>(hash), buckets)], 1);
    }
  }
}

// The line where the name of `hash` was first used; 0 when this is its
// first use, which is then kept as on `line`. A line past the 32-bit range
// is not kept: names first used there are not checked for repeats.
std::uint64_t FirstUseOfHash(NameUses& uses, std::uint64_t hash, std::uint64_t line);

// The same for `name` of a record of `kind`.
std::uint64_t FirstUse(NameUses& uses, RecordKind kind, std::string_view name, std::uint64_t line);

#endif  // YARB2DUNQ_CHECK_NAME_TABLE_H_
