// What a list's bytes tell of the encoding it was saved in. Pure.
#ifndef YARB2DUNQ_CHECK_LIST_ENCODING_H_
#define YARB2DUNQ_CHECK_LIST_ENCODING_H_

#include <cstddef>
#include <string>
#include <string_view>

// What a list's text is, as far as its bytes past ASCII tell: text of the
// ANSI code page (1251 or 1252, by the messages' language), UTF-8, or text
// of the DOS code page 866.
enum class ListText { kAnsi, kUtf8, kDos866 };

// Whether `start`, the first bytes of a list, is UTF-16 text, in either byte
// order, with or without its byte order mark: zero bytes beside ASCII ones.
bool LooksLikeUtf16(std::string_view start);

// Whether `line` holds UTF-8 sequences of two bytes or more, and nothing
// that is not UTF-8.
bool IsUtf8WithSequences(std::string_view line);

// The character that the UTF-8 sequence at the start of `sequence` (valid,
// of two bytes or more) stands for, as its code point is written: "U+0424".
std::string CodePointOf(std::string_view sequence);

// Whether `line`, which holds bytes past ASCII and is not UTF-8, is plainly
// Russian text of the DOS code page 866: every such byte one of its
// letters, two or more of its commonest (а to п, 0xA0 to 0xAF), and a
// third of them or more where code page 1251 has no letters in common use
// (0x80 to 0xAF), as in most words of 866 and in none of 1251.
bool LooksLikeDos866(std::string_view line);

// `name` with its letters past ASCII made capital in the list's text
// (UTF-8's Cyrillic and Latin-1 letters, code page 866's Cyrillic ones),
// so that names that differ only in letter case are the same bytes; ASCII
// letters are left for the hash of names to fold.
std::string WithCapitalLettersOf(ListText text, std::string_view name);

// Whether `start`, a list's first bytes that begin with UTF-8's byte order
// mark, is text of an ANSI code page after it: bytes past ASCII that are
// not UTF-8 in its whole lines (a read may cut the last line, and a
// character with it).
bool IsAnsiAfterByteOrderMark(std::string_view start);

// The spaces that show as blanks, or as nothing, but that the conversion
// keeps as text: a non-breaking space (0xA0 of the ANSI code pages, where a
// byte of ASCII or nothing stands beside it, as in "8080" and a space; or
// UTF-8's C2 A0) and a zero-width space (UTF-8's E2 80 8B). In a list of
// code page 866, where 0xA0 is a letter, only UTF-8's are.
enum class InvisibleSpace { kNone, kNonBreaking, kZeroWidth };

// The invisible space that `text` begins or ends with, and its size.
InvisibleSpace InvisibleSpaceAtStart(std::string_view text, std::size_t& size,
                                     ListText list = ListText::kAnsi);
InvisibleSpace InvisibleSpaceAtEnd(std::string_view text, std::size_t& size,
                                   ListText list = ListText::kAnsi);

// Whether `text` holds a byte of an invisible space anywhere: the quick
// test before the exact ones.
inline bool MayHoldInvisibleSpace(std::string_view text) {
  return text.find('\xA0') != std::string_view::npos ||
         text.find("\xE2\x80\x8B") != std::string_view::npos;
}

// `text` without blanks (bytes up to 0x20, as the conversion trims) and
// invisible spaces at either end.
std::string_view TrimBlanksAndInvisibleSpaces(std::string_view text,
                                              ListText list = ListText::kAnsi);

#endif  // YARB2DUNQ_CHECK_LIST_ENCODING_H_
