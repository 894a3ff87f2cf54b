// The generators' random numbers: xorshift64*, small, fast, and the same on
// every platform, so that the same arguments always give the same bytes.
#ifndef YARB2DUNQ_BENCH_XORSHIFT_H_
#define YARB2DUNQ_BENCH_XORSHIFT_H_

#include <cstdint>

inline std::uint64_t Next() {
  static std::uint64_t state = 0x9E3779B97F4A7C15ULL;
  state ^= state >> 12;
  state ^= state << 25;
  state ^= state >> 27;
  return state * 0x2545F4914F6CDD1DULL;
}

#endif  // YARB2DUNQ_BENCH_XORSHIFT_H_
