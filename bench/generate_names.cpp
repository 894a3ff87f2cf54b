// generate_names FILE COUNT crafted|plain: writes a list of COUNT servers,
// each "CS>" a name of 16 bytes ">C:\www>index.html>" and CR LF, for the
// benchmark of the check's table of names under hostile input.
//
// "crafted" names are chosen against the fixed hash by which the check kept
// names before its hash had a key: under that hash every name falls in the
// first table and in its first bucket, for any table of up to a million
// buckets, so that a table walked from its home (as the check's is) walks
// all the names before. "plain" names are drawn from the same bytes at
// random. The bytes are printable ASCII but for ">" and small letters, and
// the Latin-1 signs and capitals from 0xA0 to 0xDF and 0xF7, which letter
// case leaves as they are: the fixed hash took each name as written. The
// same arguments always give the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "xorshift.h"

namespace {

bool IsNameByte(unsigned byte) {
  return (byte >= 0x21 && byte <= 0x7E && byte != '>' && !(byte >= 'a' && byte <= 'z')) ||
         (byte >= 0xA0 && byte <= 0xDF) || byte == 0xF7;
}

bool IsNameWord(std::uint64_t word) {
  for (unsigned shift = 0; shift < 64; shift += 8) {
    if (!IsNameByte(static_cast<unsigned>(word >> shift & 0xFF))) {
      return false;
    }
  }
  return true;
}

// Eight name bytes at random.
std::uint64_t NameWord() {
  static const std::string kNameBytes = [] {
    std::string bytes;
    for (unsigned byte = 0; byte < 0x100; ++byte) {
      if (IsNameByte(byte)) {
        bytes += static_cast<char>(byte);
      }
    }
    return bytes;
  }();
  std::uint64_t word = 0;
  for (unsigned shift = 0; shift < 64; shift += 8) {
    word |= std::uint64_t{static_cast<unsigned char>(kNameBytes[Next() % kNameBytes.size()])}
            << shift;
  }
  return word;
}

std::uint64_t RotateLeft(std::uint64_t value, unsigned bits) {
  return value << bits | value >> (64 - bits);
}

// The inverse of an odd number modulo 2^64 (Newton's iteration).
constexpr std::uint64_t Inverse(std::uint64_t odd) {
  std::uint64_t inverse = odd;
  for (int i = 0; i < 6; ++i) {
    inverse *= 2 - odd * inverse;
  }
  return inverse;
}

// The fixed hash of a server's name of 16 bytes: the first eight bytes,
// then the last eight, each taken in by xor, a multiply and a rotation,
// then mixed.
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kMix1 = 0xFF51AFD7ED558CCDu;
constexpr std::uint64_t kMix2 = 0xC4CEB9FE1A85EC53u;
constexpr std::uint64_t kServer = 1;

std::uint64_t Taken(std::uint64_t hash, std::uint64_t word) {
  return RotateLeft((hash ^ word) * kMultiplier, 31);
}

// The mixed value's state before the mix (each xor shift of 33 bits or
// more undoes itself).
std::uint64_t Unmixed(std::uint64_t value) {
  value ^= value >> 33;
  value *= Inverse(kMix2);
  value ^= value >> 33;
  value *= Inverse(kMix1);
  return value ^ (value >> 33);
}

// A second word that gives the name, after `first`, a fixed hash in the
// first table (top 8 bits 0) and in its first bucket (bits 12 to 31 of the
// low half 0), the others drawn at random.
bool CraftedSecondWord(std::uint64_t first, std::uint64_t& second) {
  const std::uint64_t start = (kServer << 56 ^ 16) * kMultiplier;
  const std::uint64_t afterFirst = Taken(start, first);
  const std::uint64_t hash = (Next() & 0x00FFFFFF00000FFFu);
  const std::uint64_t beforeRotation = RotateLeft(Unmixed(hash), 64 - 31);
  second = beforeRotation * Inverse(kMultiplier) ^ afterFirst;
  return IsNameWord(second);
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 4 ||
      (std::strcmp(arguments[3], "crafted") != 0 && std::strcmp(arguments[3], "plain") != 0)) {
    std::fprintf(stderr, "usage: generate_names FILE COUNT crafted|plain\n");
    return 2;
  }
  const std::uint64_t count = std::strtoull(arguments[2], nullptr, 10);
  const bool crafted = std::strcmp(arguments[3], "crafted") == 0;
  std::FILE* file = std::fopen(arguments[1], "wb");
  if (file == nullptr) {
    std::perror(arguments[1]);
    return 1;
  }
  std::string block;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t first = NameWord();
    std::uint64_t second = 0;
    if (crafted) {
      while (!CraftedSecondWord(first, second)) {
      }
    } else {
      second = NameWord();
    }
    char name[16];
    std::memcpy(name, &first, 8);
    std::memcpy(name + 8, &second, 8);
    block += "CS>";
    block.append(name, sizeof name);
    block += ">C:\\www>index.html>\r\n";
    if (block.size() >= 1 << 20 || i + 1 == count) {
      if (std::fwrite(block.data(), 1, block.size(), file) != block.size()) {
        std::perror(arguments[1]);
        return 1;
      }
      block.clear();
    }
  }
  return std::fclose(file) == 0 ? 0 : 1;
}
