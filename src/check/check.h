// The check of the list file: reads it as the conversion does, writes no
// file, and names each line that the conversion would skip, cut, empty or
// write oddly.
#ifndef YARB2DUNQ_CHECK_CHECK_H_
#define YARB2DUNQ_CHECK_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct LineReader;
struct ListCheck;

// Where the report lines go, one by one, in the ANSI code page; the first
// `pathSize` bytes of each are the list's name, which the console shows as
// the system names files.
struct ReportSink {
  void (*put)(void* context, std::string_view reportLine, std::size_t pathSize);
  void* context;
};

// Reads every line of `list` through the conversion's reader, counts the
// records in the conversion's counts, and gives `sink` a report line for
// each line with findings, naming the list `listName`; `check` keeps the
// counts of comments and of findings by kind. Gives the number of lines
// reported. Memory stays within the reader's and what the repeated-name
// test keeps, at most 16 bytes a distinct name beyond a fixed few.
std::uint64_t CheckList(LineReader& list, std::string_view listName, const ReportSink& sink,
                        ListCheck& check);

// Checks the list file named by ListFileName, prints the report lines and
// the summary (the counts, the comments, the lines reported and the lines
// by reason), and gives the number of lines reported. With `mendedCopy`,
// it then writes there a copy of the list with every mend made, beside
// first and then renamed, never over a file, and says so. A failure ends
// it by throwing, and leaves no copy.
std::uint64_t CheckListFile(const std::string& mendedCopy = {});

#endif  // YARB2DUNQ_CHECK_CHECK_H_
