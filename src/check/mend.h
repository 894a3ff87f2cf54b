// The sure mends of a list's line: the line as its author plainly meant it,
// where each of its faults has one reading. Pure: bytes in, bytes out, in
// the list's own bytes; `list` tells its text (where 0xA0 is a letter, it
// is no space to mend).
#ifndef YARB2DUNQ_CHECK_MEND_H_
#define YARB2DUNQ_CHECK_MEND_H_

#include <string>
#include <string_view>

#include "check/list_encoding.h"
#include "convert/record.h"

// The line with every fault mended that has one sure mend: a tag typed
// with its letters swapped, doubled, spaced, followed by a dot or in
// Cyrillic look-alikes (the fields' count deciding the kind), "&gt;" for
// ">", "REM" for a comment, a missing last ">", blanks at a name's ends, a
// root path in quotes, with forward slashes or as a file: address, a port
// typed "+80", ":80", "80.0", "8,080" or "8o80", a page that begins with
// its label's mark. Empty when nothing is mended. What it gives may still
// have faults that have no mend: the check offers it only when it checks
// clean.
std::string MendOf(std::string_view line, ListText list = ListText::kAnsi);

// The kind that a tag which is not one was plainly typed for, given the
// number of fields closed by ">" after it; kNone where that is not sure.
RecordKind KindOfMistypedTag(std::string_view tag, std::size_t closedFields);

// A port as it was plainly meant, all digits; empty where that is not sure.
std::string MendedPort(std::string_view port, ListText text = ListText::kAnsi);

// A root path as it was plainly meant; empty where it is as meant, or
// where that is not sure.
std::string MendedRootPath(std::string_view path);

#endif  // YARB2DUNQ_CHECK_MEND_H_
