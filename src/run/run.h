// The order of a run's steps, from the language choice to the conversion.
#ifndef YARB2DUNQ_RUN_RUN_H_
#define YARB2DUNQ_RUN_RUN_H_

#include "run/usage.h"

// Runs every step, or answers the request for help or the version instead.
// A failure ends it by throwing a Failure.
void RunSequence(Request request);

// Writes the error report for `failure` on standard error, after what is
// still gathered for standard output.
void ReportFailure(const struct Failure& failure);

#endif  // YARB2DUNQ_RUN_RUN_H_
