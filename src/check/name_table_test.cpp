// The table of names: the keyed hash, the tables' sizes and growths, and
// the walks along them.
#include "check/name_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "text/messages.h"

namespace {

// The hash folds letter case by the messages' language.
class NameTableTest : public ::testing::Test {
 protected:
  void SetUp() override { Language = LangEnglish; }
  void TearDown() override { Language = LangEnglish; }
};

// Names whose hashes share one place of a table under one key (its part
// and the first bucket of a table of up to 1,024 buckets) are spread over
// the tables under another: no list can crowd a place without the key.
TEST_F(NameTableTest, NamesThatShareAPlaceUnderOneKeySpreadUnderAnother) {
  const NameKey first{0x0123456789ABCDEF, 0xFEDCBA9876543210, 0x0F1E2D3C4B5A6978};
  const NameKey second{0x1122334455667788, 0x8877665544332211, 0x5A5A5A5A5A5A5A5A};
  const auto placeOf = [](std::uint64_t hash) { return hash >> 56 << 10 | (hash >> 22 & 0x3FF); };
  std::vector<std::string> crowded;
  const std::uint64_t place = placeOf(NameHash(first, RecordKind::kServer, "site0"));
  for (std::uint64_t i = 0; crowded.size() < 16; ++i) {
    std::string name = "site" + std::to_string(i);
    if (placeOf(NameHash(first, RecordKind::kServer, name)) == place) {
      crowded.push_back(std::move(name));
    }
  }
  std::vector<std::uint64_t> places;
  for (const std::string& name : crowded) {
    places.push_back(placeOf(NameHash(second, RecordKind::kServer, name)));
  }
  std::sort(places.begin(), places.end());
  EXPECT_GE(std::unique(places.begin(), places.end()) - places.begin(), 15) << crowded.back();
}

// Every build gives the same hashes, the 32-bit programs' products of 32
// bits and their carries included.
TEST_F(NameTableTest, HashesAlikeOnEveryBuild) {
  const NameKey fixed{0x0123456789ABCDEF, 0xFEDCBA9876543210, 0x0F1E2D3C4B5A6978};
  const NameKey ones{~std::uint64_t{0}, ~std::uint64_t{0}, ~std::uint64_t{0}};
  EXPECT_EQ(NameHash(fixed, RecordKind::kServer, "a"), 0x804DB487196E6240u);
  EXPECT_EQ(NameHash(fixed, RecordKind::kFrame, "www.example.com"), 0x0F186A2183F98B02u);
  EXPECT_EQ(NameHash(ones, RecordKind::kServer, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"),
            0x59C47D8A0E62AEF9u);
  EXPECT_EQ(NameHash(ones, RecordKind::kFileType, ".html"), 0x65E6F36C3614E46Eu);
}

// Tables sized for the names that a list's start foretells hold them with
// no growth, in one block of pages, at about 13 bytes a name; twice as many
// names grow them out of it, and every name is kept either way.
TEST_F(NameTableTest, TablesSizedForTheNamesExpectedDoNotGrow) {
  constexpr std::uint64_t kNames = 1000000;
  const auto hashOf = [](std::uint64_t i) { return (i + 1) * 0x9E3779B97F4A7C15u; };
  for (const std::uint64_t names : {kNames, 2 * kNames}) {
    NameUses uses;
    ExpectNames(uses, kNames);
    ASSERT_NE(uses.firstPages, nullptr);
    const std::uint64_t bytes = BucketsIn(uses.firstPages) * sizeof(NameUses::Bucket);
    EXPECT_LE(bytes, kNames * 27 / 2);
    for (std::uint64_t i = 0; i < names; ++i) {
      ASSERT_EQ(FirstUseOfHash(uses, hashOf(i), i + 1), 0u) << i;
    }
    for (std::uint64_t i = 0; i < names; ++i) {
      ASSERT_EQ(FirstUseOfHash(uses, hashOf(i), names + 1), i + 1) << i;
    }
    std::size_t grown = 0;
    for (const NameUses::Part& part : uses.parts) {
      grown += part.buckets.get_deleter().inFirstPages ? 0U : 1U;
    }
    EXPECT_EQ(grown, names == kNames ? 0 : uses.parts.size()) << names;
  }
  // No more than kMostExpectedNames, whatever a list's start foretells.
  // (The 32-bit programs may find no block of that size.)
  NameUses capped;
  ExpectNames(capped, UINT64_MAX);
  if (capped.firstPages != nullptr) {
    EXPECT_LE(BucketsIn(capped.firstPages) * sizeof(NameUses::Bucket), kMostExpectedNames * 27 / 2);
  }
}

TEST_F(NameTableTest, FirstUseKeepsEveryNameAsTheTablesGrow) {
  NameUses uses;
  // Enough for every table to grow from its first pages.
  constexpr std::uint64_t kNames = 600000;
  for (std::uint64_t line = 1; line <= kNames; ++line) {
    ASSERT_EQ(FirstUse(uses, RecordKind::kServer, "site" + std::to_string(line), line), 0u);
  }
  for (std::uint64_t line = 1; line <= kNames; ++line) {
    ASSERT_EQ(FirstUse(uses, RecordKind::kServer, "SITE" + std::to_string(line), kNames + line),
              line);
  }
  EXPECT_EQ(FirstUse(uses, RecordKind::kFrame, "site1", 2 * kNames + 1), 0u);
  EXPECT_EQ(uses.used, kNames + 1);
  // At most 16 bytes a name beyond the first tables, of four pages at most.
  std::size_t buckets = 0;
  for (const NameUses::Part& part : uses.parts) {
    EXPECT_LE(part.used * 10, BucketsIn(part) * NameUses::kBucketEntries * 9);
    EXPECT_GT(BucketsIn(part), 4 * platform::kPageBytes / sizeof(NameUses::Bucket));
    buckets += BucketsIn(part);
  }
  EXPECT_LE(buckets * sizeof(NameUses::Bucket),
            uses.used * 16 + uses.parts.size() * 4 * platform::kPageBytes);
}

TEST_F(NameTableTest, KeepsHashesOfEveryShapeAndLinesOfThirtyTwoBits) {
  NameUses uses;
  // Hashes whose low or high half is zero, in one table, across its
  // growths: no value of a hash marks an entry as empty. First, hashes
  // that differ only in the 4 bits that an entry keeps past the 48 of its
  // two arrays, side by side in buckets: each is told apart, as the table
  // grows after them. Then one whose bits are all zero, as an empty
  // entry's are, in a bucket that the table has made.
  std::vector<std::uint64_t> hashes;
  for (std::uint64_t top = 1; top <= 15; ++top) {
    hashes.push_back(top << 48 | 0x12345678);
  }
  hashes.push_back(0);
  for (std::uint64_t i = 1; i <= 400; ++i) {
    hashes.push_back(i << 32);          // low half zero
    hashes.push_back(i);                // high half zero but the part
    hashes.push_back((i << 32) | ~0u);  // low half all ones: at the end
  }
  std::uint64_t line = 0;
  for (const std::uint64_t hash : hashes) {
    ASSERT_EQ(FirstUseOfHash(uses, hash, ++line), 0u) << hash;
  }
  line = 0;
  for (const std::uint64_t hash : hashes) {
    ASSERT_EQ(FirstUseOfHash(uses, hash, 2000), ++line) << hash;
  }
  // The last line that a table keeps, and the first it does not.
  EXPECT_EQ(FirstUseOfHash(uses, 0xABCDEF, 4294967295u), 0u);
  EXPECT_EQ(FirstUseOfHash(uses, 0xABCDEF, 4294967296u), 4294967295u);
  EXPECT_EQ(FirstUseOfHash(uses, 0xABCDEE, 4294967296u), 0u);
  EXPECT_EQ(FirstUseOfHash(uses, 0xABCDEE, 5), 0u);
}

TEST_F(NameTableTest, EveryWalkAlongATableWrapsAndEndsWithinIt) {
  // Hashes whose homes are all a table's last bucket fill it and go on in
  // its first ones, across a growth; after each, a look-up of a hash of
  // that home that is not kept walks past every one of them. (Past the
  // last bucket the walk would read outside the table.)
  NameUses uses;
  constexpr std::uint64_t kNeverKept = 0xFFFFFFFFFFFFu;  // part 0, home the last
  constexpr std::uint64_t kNames = 500;
  const auto hashOf = [](std::uint64_t i) { return (i << 32) | 0xFFFFFFF0u | (i & 0xF); };
  for (std::uint64_t i = 1; i <= kNames; ++i) {
    ASSERT_EQ(FirstUseOfHash(uses, hashOf(i), i), 0u) << i;
    ASSERT_EQ(FirstUseOfHash(uses, kNeverKept, 0), 0u) << i;
  }
  for (std::uint64_t i = 1; i <= kNames; ++i) {
    ASSERT_EQ(FirstUseOfHash(uses, hashOf(i), kNames + i), i) << i;
  }
}

}  // namespace
