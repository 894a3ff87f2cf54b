// What the command line may ask for instead of a conversion: the usage or
// the version. The program takes no arguments and ignores them, but a user
// who asks it for help must not have a list emptied in return.
#ifndef YARB2DUNQ_RUN_USAGE_H_
#define YARB2DUNQ_RUN_USAGE_H_

#include <span>
#include <string>
#include <string_view>

enum class Request {
  kConvert,  // no request: the run converts
  kHelp,
  kVersion,
};

// The first argument that is "--help" or "--version" (or "/?", where
// `slashAsksForHelp`) decides; every other argument is ignored.
Request RequestFromArguments(std::span<const char* const> arguments, bool slashAsksForHelp);

// The usage in the chosen Language, as the console shows it, without the
// line break of its last line.
std::string UsageText();

// "yarb2dunq" and the version.
std::string_view VersionText();

#endif  // YARB2DUNQ_RUN_USAGE_H_
