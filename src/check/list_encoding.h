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

#endif  // YARB2DUNQ_CHECK_LIST_ENCODING_H_
