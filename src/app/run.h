// The order of a run's steps, from the language choice to the conversion or
// the check.
#ifndef YARB2DUNQ_APP_RUN_H_
#define YARB2DUNQ_APP_RUN_H_

#include "app/usage.h"

// The program's exit codes.
inline constexpr int kExitCompleted = 0;      // also when the conversion found a file missing
inline constexpr int kExitFailed = 1;         // after the error report
inline constexpr int kExitRefused = 2;        // an argument that the program does not take
inline constexpr int kExitCheckReported = 3;  // lines reported, or a file missing, by the check

// Runs every step, or answers the command line's request instead, and gives
// the exit code. A failure ends it by throwing a Failure.
int RunSequence(const CommandLine& commandLine);

// Writes the error report for `failure` on standard error, after what is
// still gathered for standard output.
void ReportFailure(const struct Failure& failure);

#endif  // YARB2DUNQ_APP_RUN_H_
