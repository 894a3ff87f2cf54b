// Text of the list or the command line as it may be shown on the console:
// no control byte reaches the terminal raw, where an ESC would start an
// escape sequence, and a long text is cut. Pure: bytes in, bytes out.
#ifndef YARB2DUNQ_TEXT_SHOWN_TEXT_H_
#define YARB2DUNQ_TEXT_SHOWN_TEXT_H_

#include <cstddef>
#include <string>
#include <string_view>

// Appends `text` to `out` with each byte from 0x00 to 0x1F and 0x7F in
// caret notation, as `cat -v` shows it ("^[" for ESC, "^@" for a zero
// byte, "^?" for 0x7F), cut after its first `most` bytes with "..." for
// the rest. Bytes from 0x80 on stay: they are text of the ANSI code page,
// which the console conversion handles.
void AppendShown(std::string& out, std::string_view text, std::size_t most);

// The same between double quotes.
void AppendQuoted(std::string& out, std::string_view text, std::size_t most);

#endif  // YARB2DUNQ_TEXT_SHOWN_TEXT_H_
