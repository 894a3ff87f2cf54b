// The conversion's tests run with each version of the block scan that this
// processor can run: the program takes only the best, so that the others
// (the portable one that the 32-bit Windows program runs without SSE2,
// and SSE2) would otherwise meet no list but the scan's own tests.
#ifndef YARB2DUNQ_TESTS_SCAN_VERSIONS_H_
#define YARB2DUNQ_TESTS_SCAN_VERSIONS_H_

#include <gtest/gtest.h>

#include "convert/line_scan.h"

// Calls `test` once with each version, by name, the best last, so that
// ScanBlocks takes the best again afterwards.
template <class Test>
void ForEachScanVersion(Test test) {
  for (const auto& [name, version] : ScanBlocksVersions()) {
    SCOPED_TRACE(name);
    UseScanBlocksVersion(version);
    test(name);
  }
}

#endif  // YARB2DUNQ_TESTS_SCAN_VERSIONS_H_
