// Linked into a second build of the program for the end-to-end cases: before
// main runs, it makes the block scan take the version that the variable
// YARB2DUNQ_SCAN_VERSION names ("portable", "SSE2", "AVX2"), so that every
// case converts with a version that the program itself, which takes the
// best the processor has, would not take here. A version that the
// processor cannot run ends the program before main, with exit code 2: the
// runner skips the case then.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "convert/line_scan.h"

namespace {

const bool kScanVersionChosen = [] {
  const char* const wanted = std::getenv("YARB2DUNQ_SCAN_VERSION");
  if (wanted == nullptr) {
    return false;
  }
  for (const auto& [name, version] : ScanBlocksVersions()) {
    if (std::string_view(name) == wanted) {
      UseScanBlocksVersion(version);
      return true;
    }
  }
  std::fprintf(stderr, "this processor cannot run the %s scan\n", wanted);
  std::exit(2);
}();

}  // namespace
