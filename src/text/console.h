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

// The same for a line whose `pathSize` bytes from `pathBegin` are a file's
// path as the system names it, which is shown as the system names it
// (platform::PathToConsole); ASCII text as it is.
void PrintAnsiLineWithPath(std::string_view text, std::size_t pathBegin, std::size_t pathSize);

// Prints a line of the check's report, whose first `pathSize` bytes are the
// list's path: at once when standard output is a pipe or a console, so that
// its reader sees each finding as it is made, and in blocks to a file.
void PrintReportLine(std::string_view text, std::size_t pathSize);

// From now on, when standard output is a file, writes its due text out on
// a second thread while more is gathered, where one pays: for a report
// that may be long. (A pipe or a console takes each line at once.)
void WriteStandardOutputBehind();

// From now on, a write to standard output that fails because the reading
// end of its pipe was closed (`head`, `more` quit) ends the run quietly,
// with exit code 1 and no report: the check's reader may stop reading when
// it has seen enough.
void EndQuietlyWhenReaderGoes();

// When EndQuietlyWhenReaderGoes was called and standard output is a pipe
// whose reader has gone, ends the run as a write would then, at once: a
// long stretch without a line to write need not be worked through first.
void EndQuietlyIfReaderHasGone();

// Writes `text` and a line break to standard error, after what is gathered
// for standard output; a failure to write there is not reported, as there
// is nowhere left to report it.
void PrintErrorLine(std::string_view text);

// Writes out what is still gathered for standard output, and waits until
// it has gone out, then the I/O check: at the end of a run, lost output is
// a failure.
void FinishStandardOutput();

// The same on the error path, where a failure to write is ignored.
void FinishStandardOutputAfterFailure();

#endif  // YARB2DUNQ_TEXT_CONSOLE_H_
