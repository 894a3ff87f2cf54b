// A reader for profile (INI) files that finds one value the way the Windows
// profile functions do. Pure: works on the file's bytes, no I/O.
#ifndef YARB2DUNQ_PLATFORM_PROFILE_H_
#define YARB2DUNQ_PLATFORM_PROFILE_H_

#include <string_view>

// The value of `key` in the first section named `section` of the profile
// text `content`, as a view into `content`; empty when there is none.
//
// Lines end at LF, CR LF or CR, and a UTF-8 byte-order mark at the start is
// skipped. Section and key names match without regard to ASCII case, with
// spaces and tabs around them removed. A header is '[' name ']', and text
// after the ']' is ignored. Within the section the first line whose key
// matches decides: a line without '=' has no value. Spaces and tabs around
// the value are removed, then one pair of matching quotes (" or ') around it.
std::string_view FindProfileValue(std::string_view content, std::string_view section,
                                  std::string_view key);

#endif  // YARB2DUNQ_PLATFORM_PROFILE_H_
