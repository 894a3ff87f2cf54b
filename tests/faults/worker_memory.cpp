// Starts the thread that writes the output behind while operator new finds
// no memory: the thread must be had without operator new, whose
// new-handler gives up the memory kept for the error report, so that the
// report still finds it later. Exits 0 when it does.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform/platform.h"
#include "text/failure.h"

// operator new as when memory has run out: it calls the new-handler, as the
// standard has it, then throws. Nothing is ever handed out, so nothing of
// it is deleted.
void* operator new(std::size_t) {
  if (const std::new_handler handler = std::get_new_handler()) {
    handler();
  }
  throw std::bad_alloc();
}

void* operator new[](std::size_t size) { return ::operator new(size); }

namespace {

int JobRuns = 0;

void Job(void*) { ++JobRuns; }

int Fail(const char* what) {
  std::fprintf(stderr, "FAIL: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  platform::PrepareProcess();
  if (!ReserveMemoryForFailures()) {
    return Fail("no memory to keep for the error report");
  }
  platform::Worker* const worker = platform::StartWorker(Job, nullptr);
  if (std::get_new_handler() == nullptr) {
    return Fail("starting the thread gave up the memory kept for the error report");
  }
  if (worker == nullptr) {
    return Fail("no thread started, though only operator new was short of memory");
  }
  platform::WakeWorker(*worker);
  platform::WaitForWorker(*worker);
  platform::StopWorker(worker);
  if (JobRuns != 1) {
    return Fail("the thread did not run its job once");
  }
  return 0;
}
