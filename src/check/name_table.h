// The names of a list's records, each kept with the line of its first use,
// for the check's test of repeated names: a hash under a key drawn at each
// run, and tables of those hashes that a list's start may size.
#ifndef YARB2DUNQ_CHECK_NAME_TABLE_H_
#define YARB2DUNQ_CHECK_NAME_TABLE_H_

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "convert/record.h"
#include "platform/ascii.h"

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

// The hash of names, inline in the check's loop, which takes it for every
// record: its parts first.

// Eight bytes with a to z made A to Z, all at once: 0x20 comes off each
// byte from 0x61 to 0x7A.
inline std::uint64_t WithCaseFolded(std::uint64_t bytes) {
  const std::uint64_t low7 = bytes & ~kEachByteHighBit;
  const std::uint64_t fromA = low7 + (0x80 - 'a') * kEachByteOne;      // high bit: at least 'a'
  const std::uint64_t pastZ = low7 + (0x80 - 'z' - 1) * kEachByteOne;  // high bit: past 'z'
  const std::uint64_t lowercase = fromA & ~pastZ & ~bytes & kEachByteHighBit;
  return bytes ^ (lowercase >> 2);
}

// The bytes from 0x80 on of eight bytes whose ASCII letters are capitals
// made capital too, in the code page of the messages' language. Apart, so
// that the hash of an ASCII name stays inline.
[[gnu::noinline]] std::uint64_t WithHighCaseFolded(std::uint64_t folded);

// Eight bytes with every letter made capital, in the code page of the
// messages' language.
inline std::uint64_t WithAnsiCaseFolded(std::uint64_t bytes) {
  const std::uint64_t folded = WithCaseFolded(bytes);
  if ((bytes & kEachByteHighBit) == 0) [[likely]] {
    return folded;
  }
  return WithHighCaseFolded(folded);
}

// A 64-bit value with each bit of it spread over all of the result's.
inline std::uint64_t Mixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= 0xFF51AFD7ED558CCDu;
  value ^= value >> 33;
  value *= 0xC4CEB9FE1A85EC53u;
  return value ^ (value >> 33);
}

// The 128-bit product of `a` and `b`, its halves folded into one.
inline std::uint64_t FoldedProduct(std::uint64_t a, std::uint64_t b) {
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

// The hash by which the table keeps `name` of a record of `kind` under
// `key`, letter case aside: Latin letters, and the letters of the ANSI code
// page of the messages' language (1251 for Russian, 1252 otherwise).
[[gnu::always_inline]] inline std::uint64_t NameHash(const NameKey& key, RecordKind kind,
                                                     std::string_view name,
                                                     bool foldAnsiLetters = true) {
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

#endif  // YARB2DUNQ_CHECK_NAME_TABLE_H_
