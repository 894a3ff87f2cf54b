// What the command line asks for: a conversion, a check of the list, the
// usage or the version. Any other argument is refused before a file is
// touched: an argument means an intent that the program cannot honour, and
// converting anyway would empty the output file.
#ifndef YARB2DUNQ_APP_USAGE_H_
#define YARB2DUNQ_APP_USAGE_H_

#include <span>
#include <string>
#include <string_view>

enum class Request {
  kConvert,  // no arguments: the run converts
  kCheck,
  kHelp,
  kVersion,
  kRefused,  // an argument that the program does not take
};

struct CommandLine {
  Request request = Request::kConvert;
  // The first argument refused, for kRefused.
  std::string_view refused;
  // For kCheck: where the mended copy of the list goes, when asked for.
  std::string_view mendedCopy;
};

// Any argument but "--check", "--mend FILE", "--help" and "--version" (and
// "/?", where `slashAsksForHelp`) is refused, as is "--mend" without a file
// name, twice, or without "--check"; else the first request for the usage
// or the version decides, then "--check".
CommandLine ReadCommandLine(std::span<const char* const> arguments, bool slashAsksForHelp);

// The usage in the chosen Language, as the console shows it, without the
// line break of its last line.
std::string UsageText();

// The line that names a refused argument, as the console shows it.
std::string RefusedArgumentText(std::string_view argument);

// The line that refuses a mended copy's name that something already has,
// as the console shows it.
std::string CopyNameTakenText(std::string_view name);

// "yarb2dunq" and the version.
std::string_view VersionText();

#endif  // YARB2DUNQ_APP_USAGE_H_
