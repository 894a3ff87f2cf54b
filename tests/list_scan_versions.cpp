// Lists, a name a line, the versions of the block scan that this processor
// can run.
#include <cstdio>

#include "convert/line_scan.h"

int main() {
  for (const auto& version : ScanBlocksVersions()) {
    std::puts(version.first);
  }
}
