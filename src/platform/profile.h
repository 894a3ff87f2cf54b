// A reader for profile (INI) files that finds one value the way the Windows
// profile functions do. Pure: takes the file's bytes, does no I/O.
//
// Lines end at LF, CR LF or CR, and a UTF-8 byte-order mark at the start is
// skipped. A file that begins with the byte order mark of UTF-16 (either
// byte order), as Windows saves a "Unicode" file, is read as UTF-16 and its
// value given in UTF-8, as Linux names files. Section and key names match without regard to ASCII
// case, with spaces and tabs around them removed. A header is '[' name ']', and text after the ']'
// is ignored. Within the section the first line whose key matches decides: a line without '=' has
// no value. Spaces and tabs around the value are removed, then one pair of matching quotes (" or ')
// around it.
//
// The bytes may come in pieces of any size, and the search keeps at most
// kLongestProfileLine bytes of one line, whatever the size of the file: a
// line is judged by its first kLongestProfileLine bytes, and a value on a
// longer line, longer than any file name, counts as no value.
#ifndef YARB2DUNQ_PLATFORM_PROFILE_H_
#define YARB2DUNQ_PLATFORM_PROFILE_H_

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongestProfileLine = 64 * 1024;

struct ProfileSearch {
  std::string_view section;
  std::string_view key;

  // Set once the value is decided: found, or the section ended without it.
  bool done = false;
  // The value, when found.
  std::string value;
  // The key's line was longer than kLongestProfileLine: its value is left
  // empty.
  bool valueCut = false;

  // The line so far (its first kLongestProfileLine bytes), and whether it
  // was longer.
  std::string line;
  bool lineCut = false;
  bool firstLine = true;
  bool inSection = false;
  // The last line ended with a CR, so that an LF first in the next piece
  // belongs to it.
  bool afterCarriageReturn = false;

  // The file's encoding, known from its first two bytes; a UTF-16 code
  // unit, or the high surrogate of a pair, that a piece cut.
  enum class Encoding { kUnknown, kBytes, kUtf16LittleEndian, kUtf16BigEndian };
  Encoding encoding = Encoding::kUnknown;
  std::string pending;
  char32_t highSurrogate = 0;
};

// Takes the next bytes of the file; stops taking them once `done`.
void FeedProfile(ProfileSearch& search, std::string_view bytes);

// The end of the file: judges the last line, which needs no line break.
void EndProfile(ProfileSearch& search);

// The value of `key` in the first section named `section` of the profile
// text `content`; empty when there is none.
std::string FindProfileValue(std::string_view content, std::string_view section,
                             std::string_view key);

#endif  // YARB2DUNQ_PLATFORM_PROFILE_H_
