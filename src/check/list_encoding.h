// What a list's bytes tell of the encoding it was saved in. Pure.
#ifndef YARB2DUNQ_CHECK_LIST_ENCODING_H_
#define YARB2DUNQ_CHECK_LIST_ENCODING_H_

#include <string_view>

// Whether `start`, the first bytes of a list, is UTF-16 text, in either byte
// order, with or without its byte order mark: zero bytes beside ASCII ones.
bool LooksLikeUtf16(std::string_view start);

// Whether `line` holds UTF-8 sequences of two bytes or more, and nothing
// that is not UTF-8.
bool IsUtf8WithSequences(std::string_view line);

// Whether `start`, a list's first bytes that begin with UTF-8's byte order
// mark, is text of an ANSI code page after it: bytes past ASCII that are
// not UTF-8 in its whole lines (a read may cut the last line, and a
// character with it).
bool IsAnsiAfterByteOrderMark(std::string_view start);

#endif  // YARB2DUNQ_CHECK_LIST_ENCODING_H_
