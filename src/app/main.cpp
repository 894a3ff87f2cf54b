// yarb2dunq: converts the list file of the YARB web server into the list
// format of the DUNQ web server.
#include <new>
#include <span>

#include "app/run.h"
#include "platform/platform.h"
#include "text/console.h"
#include "text/failure.h"

int main(int argc, char** argv) {
  platform::PrepareProcess();
  if (!ReserveMemoryForFailures()) {
    // Nothing is written yet, so nothing is lost.
    ReportFailure(OutOfMemoryFailure());
    platform::EndProcess(kExitFailed);
  }
  try {
    const std::span<const char* const> arguments(argv, static_cast<std::size_t>(argc));
    const int exitCode = RunSequence(
        ReadCommandLine(arguments.subspan(arguments.empty() ? 0 : 1), platform::kSlashAsksForHelp));
    FinishStandardOutput();
    platform::EndProcess(exitCode);
  } catch (const Failure& failure) {
    if (failure.kind != FailureKind::kReaderGone) {
      ReportFailure(failure);
    }
    platform::EndProcess(kExitFailed);
  } catch (const std::bad_alloc&) {
    ReportFailure(OutOfMemoryFailure());
    platform::EndProcess(kExitFailed);
  }
}
