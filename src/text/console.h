// Standard output: the console messages and the summary.
#ifndef YARB2DUNQ_TEXT_CONSOLE_H_
#define YARB2DUNQ_TEXT_CONSOLE_H_

#include <string_view>

#include "text/messages.h"

// Writes `text` and a line break to standard output, then the I/O check.
// Standard output is taken at the first line printed.
void PrintLine(std::string_view text);

void PrintMessage(MessageNumber number);

// Prints text of the system's ANSI code page (the check's texts, the list's
// lines, paths) in the console's code page; ASCII text as it is.
void PrintAnsiLine(std::string_view text);

// Writes `text` and a line break to standard error, after what is gathered
// for standard output; a failure to write there is not reported, as there
// is nowhere left to report it.
void PrintErrorLine(std::string_view text);

// Writes out what is still gathered for standard output, then the I/O
// check: at the end of a run, lost output is a failure.
void FinishStandardOutput();

// The same on the error path, where a failure to write is ignored.
void FinishStandardOutputAfterFailure();

#endif  // YARB2DUNQ_TEXT_CONSOLE_H_
