// The check's texts in the user's language, and the report lines and
// findings filled from them. Pure.
#ifndef YARB2DUNQ_CHECK_CHECK_TEXTS_H_
#define YARB2DUNQ_CHECK_CHECK_TEXTS_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Every kind of finding, for the summary by reason.
enum class Finding {
  kNotATag,            // skipped: the tag is not CS, CR, CF or FT
  kNotARecord,         // skipped: text without a ">"
  kNoTag,              // skipped: nothing before the first ">"
  kFieldsMissing,      // fewer fields than the record takes
  kNoClosingMark,      // the last field is not closed by ">"
  kFieldsIgnored,      // more fields than the record takes
  kTextDropped,        // text after the last ">" dropped
  kTextKept,           // text after the last ">" kept in a file type
  kEmptyValue,         // a value written empty, or as its label's "\" or "/"
  kControlByte,        // a control byte inside a value, written
  kBlankAtEnd,         // a blank at either end of a name, written
  kRootPath,           // a root path without a drive or \\server\share
  kBadPort,            // a port that is not a number from 1 to 65535
  kDoubledMark,        // a page that begins with "\" or "/"
  kNameRepeated,       // a name used before by a record of the same kind
  kUtf8ByteOrderMark,  // the list begins with UTF-8's byte order mark
  kUtf16,              // the list is UTF-16
  kUtf8,               // the list is UTF-8 without a byte order mark
  kCarriageReturnLineEnds,
  kLoneCarriageReturn,         // a CR inside a line, dropped
  kEndOfTextInLine,            // a Ctrl-Z that cuts a line
  kEndOfList,                  // a Ctrl-Z that ends the list before its end
  kRecordAfterCarriageReturn,  // a record after a lone CR, lost in the line before
  kZeroBytes,                  // a run of zero bytes, as a crash leaves
  kInvisibleSpace,             // a non-breaking or zero-width space at a value's end
  kDos866,                     // the list is text of the DOS code page 866
  kMarkInValue,                // a ">" typed inside a value, which moves the fields after it
  kWrappedRest,                // skipped: the rest of a record that a mail client wrapped
  kCount
};
inline constexpr std::size_t kFindingKinds = static_cast<std::size_t>(Finding::kCount);

// The names of the values that a finding speaks of.
enum class Field { kName, kRootPath, kStartPage, kHost, kPort, kPage, kTitle, kFileType, kMime };
inline constexpr std::size_t kFields = 9;

// The texts of the check, each with "{}" where a value goes, in order.
struct Texts {
  std::array<std::string_view, kFindingKinds> findings;  // by Finding, where one text says it
  std::array<std::string_view, kFindingKinds> labels;    // the summary's, by Finding
  std::array<std::string_view, kFields> fields;
  std::string_view willBeEmpty;     // one label
  std::string_view willAllBeEmpty;  // several
  std::string_view willBe;          // a label, what it will hold
  std::string_view writtenEmpty;    // one label
  std::string_view allWrittenEmpty;
  std::string_view lastAnd;
  std::string_view blankAtStart;
  std::string_view blankAtEnd;
  std::string_view blanksAtBothEnds;
  std::string_view noDrivePart;
  std::string_view driveNotALetter;
  std::string_view notServerAndShare;
  std::string_view startPageDoubled;
  std::string_view targetPageDoubled;
  std::string_view endOfListAtLeast;
  // A UTF-8 byte order mark before text of an ANSI code page: saved as ANSI,
  // the text would be ruined; only the mark is to go.
  std::string_view byteOrderMarkBeforeAnsi;
  std::string_view inThisLine;  // where a record after a CR is lost
  std::string_view inTheComment;
  std::string_view nonBreakingSpace;
  std::string_view zeroWidthSpace;
  std::string_view atStart;  // where an invisible space stands
  std::string_view atEnd;
  std::string_view atBothEnds;
  std::string_view fieldsSplit;  // a record without ">", its fields split by ";" or tabs
  std::string_view tabs;
  std::string_view marksEscaped;  // a record without ">", written "&gt;"
  std::string_view recordQuoted;  // a record in a spreadsheet's quotes
  std::string_view webPageTag;    // a line that begins with a web page's tag
  std::string_view rootPathQuoted;
  std::string_view rootPathAddress;  // file:///C:/www
  std::string_view markInName;   // in a server's name (`findings` has the redirect's and frame's)
  std::string_view markInTitle;  // in a frame's title, which moves no field
  std::array<std::string_view, 4> kindNames;    // server, redirect, frame, file type
  std::array<std::string_view, 12> checkTexts;  // by CheckText
};

constexpr std::size_t FindingIndex(Finding kind) { return static_cast<std::size_t>(kind); }

// The texts of the messages' language.
const Texts& TextsOfLanguage();

// A value of a finding, appended where its "{}" stands: a text as it is, a
// text of the list quoted and shown safely, or a number.
struct Value {
  enum class Form { kText, kQuoted, kNumber };
  Form form;
  std::string_view text;
  std::uint64_t number;
};
inline Value Text(std::string_view text) { return {Value::Form::kText, text, 0}; }
inline Value Quoted(std::string_view text) { return {Value::Form::kQuoted, text, 0}; }
inline Value Number(std::uint64_t number) { return {Value::Form::kNumber, {}, number}; }

// Appends `number` in decimal digits.
void AppendNumber(std::string& out, std::uint64_t number);

// `pattern` with each "{}" replaced by the next value, appended to `out`.
void Fill(std::string& out, std::string_view pattern, std::initializer_list<Value> values);

// Appends the report line "<list>:<number>:<column>: <findings>: <line>",
// the form that compilers use and editors go to: the column (from 1, in
// bytes) is where the first finding's fault begins, and the line is shown
// around it (AppendLineAround). `shownListName` is the list's name as
// AppendShown shows it, made once for every line.
void AppendReportLine(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::size_t column, std::string_view findings, std::string_view line);

// The report line's beginning, up to the line shown: "<list>:<number>:
// <column>: <findings>: ".
void AppendReportHead(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::size_t column, std::string_view findings);

// Appends `line` with its control bytes shown, as shown_text.h says: whole
// when it is short, else as much as a report shows of it around `column`,
// with "..." where it is cut, so that the byte at `column` is always shown.
void AppendLineAround(std::string& out, std::string_view line, std::size_t column);

// The check's own console texts, beside the messages of the run.
enum class CheckText {
  kSettingsFileAt,  // where YARB.INI was looked for; the path follows
  kListFileAt,      // the list file's full path follows
  kListFileNotNamed,
  kListFileValueTooLong,    // "List File" holds a value longer than any file name
  kSettingsFileUnreadable,  // the error report follows
  kLinesReported,           // the label of the count of lines reported
  kComments,                // the label of the count of comment lines
  kMend,                    // before a line's mend, on the line after its report
  kLinesWithAMend,          // the label of the count of lines given a mend
  kMendedCopyAt,            // the mended copy's full path follows
  kLinesMended,             // the label of the count of lines mended in the copy
  kListUnchanged,           // what to do with the copy
};
std::string_view CheckTextOf(CheckText text);

// The label of the summary's count of findings of `kind`.
std::string_view FindingLabel(Finding kind);

#endif  // YARB2DUNQ_CHECK_CHECK_TEXTS_H_
