/*
 * Holds the report's wording in two sets, English and Russian in code page 1251, and builds report
 * lines from it. The global Language picks the set, so each text lookup follows a language change
 * at once. Fill puts values into a pattern's "{}" holes in order, as plain text, as a quoted value
 * cut to 60 bytes, or as a decimal number. AppendReportHead and AppendLineAround then make a line
 * of the form "list:line:column: findings: " followed by the line, cut to 100 bytes around the
 * fault.
 */
#include "check/check_texts.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "text/cp1251.h"
#include "text/messages.h"
#include "text/shown_text.h"

namespace {

// Indexed by Language - 1.
constexpr std::array<Texts, 2> kTexts = {{
    {
        {
            "skipped: {} is not CS, CR, CF or FT",
            "skipped: text, not a record (no \">\"); begin it with \";\" to make it a comment",
            "skipped: no tag before the first \">\"",
            "the record has {} of its {} fields: {}",
            "{} has no closing \">\": {}",
            "fields past the {} it takes are ignored: {}",
            "text after the last \">\" is dropped: {}",
            "text after the last \">\" is kept in the file type: {}",
            "the {} is empty: {}",
            "the {} {} holds a control byte, which is written",
            "",  // blanks: by the end they stand at
            "",  // root paths: by what is wrong
            "the port {} is not a number from 1 to 65535",
            "",  // doubled marks: by the label
            "the name {} is taken by the {} at line {}",
            "the list is saved as UTF-8 with a byte order mark, which hides the first tag; "
            "save it as ANSI text",
            "the list is saved as Unicode (UTF-16); save it as ANSI text",
            "the list is saved as UTF-8 (here {}): names with such characters will reach DUNQ's "
            "list as UTF-8 bytes; save it as ANSI text",
            "the lines end with CR alone and are read as one line; "
            "save the list with CR LF line ends",
            "a CR inside the line is dropped",
            "a Ctrl-Z ends the line's text; the rest of the line is not read",
            "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {}",
            "the {} {} after the CR is lost in {}",
            "zero bytes, as a crash leaves them: records may be missing here",
            "the {} {} has {} at its {}, which is written",
            "the list is saved in the DOS code page 866: Cyrillic names will reach DUNQ's list "
            "in that code page; save it as ANSI text",
            "a \">\" inside the name or the host moves the fields after it on by one: the port "
            "stands where the page goes",
            "skipped: the rest of line {}'s record, which a mail client wrapped onto this line; "
            "the mend of line {} joins the two",
        },
        {
            "lines skipped, tag not CS, CR, CF or FT",
            "lines skipped, text without \">\"",
            "lines skipped, no tag",
            "lines with fields missing",
            "lines with a field not closed by \">\"",
            "lines with fields past those taken",
            "lines with text after the last \">\" dropped",
            "lines with text after the last \">\" kept in a file type",
            "lines with a value written empty",
            "lines with a control byte in a value",
            "lines with blanks at a name's ends",
            "lines with a root path without a drive",
            "lines with a port not from 1 to 65535",
            "lines with a page that begins with \"\\\" or \"/\"",
            "lines with a name taken before",
            "lines telling of a UTF-8 byte order mark",
            "lines telling of Unicode (UTF-16)",
            "lines telling of UTF-8 text",
            "lines telling of lines ended by CR alone",
            "lines with a CR inside",
            "lines cut by a Ctrl-Z",
            "lines with a Ctrl-Z ending the list early",
            "lines hiding a record after a CR",
            "lines with zero bytes",
            "lines with an invisible space at a value's end",
            "lines telling of the DOS code page 866",
            "lines with a \">\" inside a value",
            "lines skipped, the rest of a wrapped record",
        },
        {"name", "root path", "start page", "host", "port", "page", "title", "file type",
         "MIME type"},
        "{} will be empty",
        "{} will be empty",
        "{} will be {}",
        "{} will be written empty",
        "{} will be written empty",
        " and ",
        "the {} {} begins with a blank, which is written",
        "the {} {} ends with a blank, which is written",
        "the {} {} begins and ends with blanks, which are written",
        "the root path {} has no drive letter or \\\\server\\share: Root Drive will be empty, "
        "Root Directory {}",
        "the root path {} begins with {}, which is not a drive letter: Root Drive will be {}, "
        "Root Directory {}",
        "the root path {} is not \\\\server\\share: Root Drive will be {}, Root Directory {}",
        "the start page {} begins with {}, so it is written {}",
        "the page {} begins with {}, so it is written {}",
        "a Ctrl-Z at the start of the line ends the list; bytes after it not read: {} or more",
        "the list begins with a UTF-8 byte order mark, which hides the first tag, but its text "
        "is not UTF-8; delete the mark (the 3 bytes before the first tag) and keep the text as "
        "it is",
        "this line",
        "the comment",
        "a non-breaking space",
        "a zero-width space",
        "start",
        "end",
        "start and end",
        "skipped: its fields are split by {}, not by \">\"",
        "tabs",
        "skipped: its \">\" are written \"&gt;\", as a web page's source writes them",
        "skipped: the record stands in quotes, as a spreadsheet saves it",
        "skipped: {} is a web page's tag, not CS, CR, CF or FT",
        "the root path {} stands in quotes (as Explorer's \"Copy as path\" gives it): Root "
        "Drive will be empty, Root Directory {}",
        "the root path {} is a file: address, not a path: Root Drive will be empty, Root "
        "Directory {}",
        "the name {} holds a \">\", which moves the fields after it on by one: the root path "
        "stands where the start page goes",
        "a \">\" inside the title ends it there: {}",
        {"server", "redirect", "frame", "file type"},
        {"Settings file: ", "List file: ",
         "List file: not named (\"List File\" of section [Server] is missing or empty)",
         "List file: not named (\"List File\" of section [Server] is longer than any file "
         "name)",
         "The settings file cannot be read:", "Lines reported", "comments",
         "  mend: ", "Lines with a mend", "Mended copy: ", "Lines mended",
         "The list itself is unchanged: compare the two, then put the copy in its place."},
    },
    {
        {
            "строка пропущена: {} не CS, CR, CF или FT"_cp1251,
            "строка пропущена: это текст, а не запись (в нём нет \">\"); начните её с \";\", "
            "чтобы она стала комментарием"_cp1251,
            "строка пропущена: перед первым \">\" нет тега"_cp1251,
            "полей в записи {} из {}: {}"_cp1251,
            "после {} нет закрывающего \">\": {}"_cp1251,
            "поля сверх {} не берутся: {}"_cp1251,
            "текст после последнего \">\" отброшен: {}"_cp1251,
            "текст после последнего \">\" вошёл в тип файла: {}"_cp1251,
            "пустое значение ({}): {}"_cp1251,
            "{} {} содержит управляющий байт, и он будет записан"_cp1251,
            "",
            "",
            "порт {} не число от 1 до 65535"_cp1251,
            "",
            "имя {} уже занято: {} в строке {}"_cp1251,
            "список сохранён в UTF-8 с меткой порядка байтов, которая скрывает первый тег; "
            "сохраните его как текст ANSI"_cp1251,
            "список сохранён в Юникоде (UTF-16); сохраните его как текст ANSI"_cp1251,
            "список сохранён в UTF-8 (здесь {}): имена с такими символами попадут в список DUNQ "
            "байтами UTF-8; сохраните его как текст ANSI"_cp1251,
            "строки кончаются одним CR и читаются как одна; "
            "сохраните список с концами строк CR LF"_cp1251,
            "CR внутри строки отброшен"_cp1251,
            "Ctrl-Z обрывает текст строки; остаток строки не читается"_cp1251,
            "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {}"_cp1251,
            "{} {} после CR пропадает {}"_cp1251,
            "нулевые байты, какие оставляет сбой: здесь могли пропасть записи"_cp1251,
            "{} {}: {} {}, и он будет записан"_cp1251,
            "список сохранён в кодовой странице DOS 866: русские имена попадут в список DUNQ в "
            "этой кодировке; сохраните его как текст ANSI"_cp1251,
            "\">\" внутри имени или хоста сдвигает поля после него на одно: порт стоит на месте "
            "страницы"_cp1251,
            "строка пропущена: это конец записи строки {}, который почтовая программа перенесла "
            "на эту строку; исправление строки {} соединяет их"_cp1251,
        },
        {
            "строк пропущено, тег не CS, CR, CF или FT"_cp1251,
            "строк пропущено, текст без \">\""_cp1251,
            "строк пропущено, нет тега"_cp1251,
            "строк с недостающими полями"_cp1251,
            "строк с полем без закрывающего \">\""_cp1251,
            "строк с лишними полями"_cp1251,
            "строк, где отброшен текст после последнего \">\""_cp1251,
            "строк, где текст после последнего \">\" вошёл в тип файла"_cp1251,
            "строк с пустым значением"_cp1251,
            "строк с управляющим байтом в значении"_cp1251,
            "строк с пробелами по краям имени"_cp1251,
            "строк с корневым путём без диска"_cp1251,
            "строк с портом не от 1 до 65535"_cp1251,
            "строк со страницей, которая начинается с \"\\\" или \"/\""_cp1251,
            "строк с уже занятым именем"_cp1251,
            "строк о метке порядка байтов UTF-8"_cp1251,
            "строк о Юникоде (UTF-16)"_cp1251,
            "строк о тексте в UTF-8"_cp1251,
            "строк о концах строк одним CR"_cp1251,
            "строк с CR внутри"_cp1251,
            "строк, оборванных Ctrl-Z"_cp1251,
            "строк с Ctrl-Z, завершившим список раньше конца"_cp1251,
            "строк, где запись после CR пропадает"_cp1251,
            "строк с нулевыми байтами"_cp1251,
            "строк с невидимым пробелом по краю значения"_cp1251,
            "строк о кодовой странице DOS 866"_cp1251,
            "строк с \">\" внутри значения"_cp1251,
            "строк пропущено, конец перенесённой записи"_cp1251,
        },
        {"имя"_cp1251, "корневой путь"_cp1251, "стартовая страница"_cp1251, "хост"_cp1251,
         "порт"_cp1251, "страница"_cp1251, "заголовок"_cp1251, "тип файла"_cp1251,
         "тип MIME"_cp1251},
        "{} будет пустым"_cp1251,
        "{} будут пустыми"_cp1251,
        "в {} будет записано {}"_cp1251,
        "{} будет пустым"_cp1251,
        "{} будут пустыми"_cp1251,
        " и "_cp1251,
        "{} {} начинается с пробела, и он будет записан"_cp1251,
        "{} {} кончается пробелом, и он будет записан"_cp1251,
        "{} {} начинается и кончается пробелами, и они будут записаны"_cp1251,
        "в корневом пути {} нет буквы диска или \\\\server\\share: Root Drive будет пустым, "
        "Root Directory — {}"_cp1251,
        "корневой путь {} начинается с {}, а это не буква диска: Root Drive — {}, "
        "Root Directory — {}"_cp1251,
        "корневой путь {} не вида \\\\server\\share: Root Drive — {}, "
        "Root Directory — {}"_cp1251,
        "стартовая страница {} начинается с {} и будет записана как {}"_cp1251,
        "страница {} начинается с {} и будет записана как {}"_cp1251,
        "Ctrl-Z в начале строки завершает список; не прочитано байт после него: {} "
        "или больше"_cp1251,
        "список начинается с метки порядка байтов UTF-8, которая скрывает первый тег, но его "
        "текст не в UTF-8; удалите метку (3 байта перед первым тегом), а текст оставьте как "
        "есть"_cp1251,
        "в этой строке"_cp1251,
        "в комментарии"_cp1251,
        "неразрывный пробел"_cp1251,
        "пробел нулевой ширины"_cp1251,
        "в начале"_cp1251,
        "в конце"_cp1251,
        "в начале и в конце"_cp1251,
        "строка пропущена: её поля разделены {}, а не \">\""_cp1251,
        "табуляциями"_cp1251,
        "строка пропущена: её \">\" записаны как \"&gt;\", как их пишет исходный текст "
        "веб-страницы"_cp1251,
        "строка пропущена: запись стоит в кавычках, как её сохраняет электронная таблица"_cp1251,
        "строка пропущена: {} — тег веб-страницы, а не CS, CR, CF или FT"_cp1251,
        "корневой путь {} стоит в кавычках (так его даёт \"Копировать как путь\" "
        "Проводника): Root Drive будет пустым, Root Directory — {}"_cp1251,
        "корневой путь {} — адрес file:, а не путь: Root Drive будет пустым, Root "
        "Directory — {}"_cp1251,
        "имя {} содержит \">\", и поля после него сдвинуты на одно: корневой путь стоит на "
        "месте стартовой страницы"_cp1251,
        "\">\" внутри заголовка обрывает его: {}"_cp1251,
        {"сервер"_cp1251, "редирект"_cp1251, "фрейм"_cp1251, "тип файла"_cp1251},
        {"Файл настроек: "_cp1251, "Файл списка: "_cp1251,
         "Файл списка: не назван (ключа \"List File\" раздела [Server] нет, "
         "или он пуст)"_cp1251,
         "Файл списка: не назван (значение ключа \"List File\" раздела [Server] длиннее "
         "любого имени файла)"_cp1251,
         "Файл настроек не читается:"_cp1251, "Строк в отчёте"_cp1251, "комментарии"_cp1251,
         "  исправление: "_cp1251, "Строк с исправлением"_cp1251, "Исправленная копия: "_cp1251,
         "Исправлено строк"_cp1251,
         "Сам список не изменён: сравните их, затем поставьте копию на его место."_cp1251},
    },
}};

// How much of a value, and of a line, a report shows.
constexpr std::size_t kMostOfValue = 60;
// With kMostOfLine at 100, AppendLineAround keeps 33 bytes before a fault, so a fault at byte
// index 68 or later in a long line moves the shown part on. kMostOfValue, 60, is the cut that Fill
// gives each quoted value.
constexpr std::size_t kMostOfLine = 100;

}  // namespace

// The array holds two sets, the English first and the Russian second, so a Language of 1 picks the
// English and 2 the Russian. The index is not checked here, so Language must be one of those two
// values whenever any text is looked up.
const Texts& TextsOfLanguage() { return kTexts[static_cast<std::size_t>(Language - 1)]; }

void AppendNumber(std::string& out, std::uint64_t number) {
  // From the last digit back, in 32 bits where the number fits: a report
  // line holds three numbers, and a 64-bit division is a call in the
  // 32-bit program.
  char digits[20];
  // `first` starts one past the buffer's end, and each digit is stored just before it. Twenty
  // chars hold the longest 64-bit number, 18446744073709551615. Example: 305 stores '5', then '0',
  // then '3', leaving `first` at '3' and three chars to append.
  char* first = std::end(digits);
  // The lambda is generic, so the same loop runs in 32-bit or 64-bit arithmetic, depending on the
  // type it is given.
  const auto write = [&first](auto value) {
    // The loop is do-while, so it writes one digit even for zero: 0 gives "0", not an empty
    // string.
    do {
      *--first = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
  };
  // Only numbers above 4294967295 take the 64-bit division. Every line number, column and count
  // below that takes the 32-bit path.
  if (number <= UINT32_MAX) {
    write(static_cast<std::uint32_t>(number));
  } else {
    write(number);
  }
  // (A pointer and a length: a pair of pointers takes the string's general
  // replacement, about 30 instructions more a number.)
  out.append(first, static_cast<std::size_t>(std::end(digits) - first));
}

namespace {

// Where the first "{}" of `pattern` begins; npos where it has none. (A
// search for the pair would test every "{" found with a call.)
std::size_t FirstHole(std::string_view pattern) {
  // Each '{' is tested on its own, so a '{' that is not followed by '}' stays as text. Example: in
  // "a{b{}", the '{' at 1 is followed by 'b', so the search goes on from 2 and returns 3.
  for (std::size_t at = pattern.find('{'); at != std::string_view::npos;
       at = pattern.find('{', at + 1)) {
    // The size test keeps a '{' at the pattern's very end from reading past it. Such a brace is
    // not a hole.
    if (at + 1 < pattern.size() && pattern[at + 1] == '}') {
      return at;
    }
  }
  // With no hole left, Fill appends what remains of the pattern and stops.
  return std::string_view::npos;
}

}  // namespace

// Holes are filled left to right, one value each. Each round searches only the pattern's
// unconsumed rest.
void Fill(std::string& out, std::string_view pattern, std::initializer_list<Value> values) {
  // Values beyond the last hole are never read. Holes beyond the last value are dropped, leaving
  // nothing where they stood.
  const Value* value = values.begin();
  for (std::size_t hole = FirstHole(pattern); hole != std::string_view::npos;
       hole = FirstHole(pattern)) {
    // The text before the hole is copied as it is. Remove_prefix then skips it and the two-byte
    // "{}".
    out.append(pattern.data(), hole);
    pattern.remove_prefix(hole + 2);
    // Once the values run out, the loop still goes on, only to strip the remaining holes from the
    // pattern.
    if (value == values.end()) {
      continue;
    }
    // The value's form chooses how it is written. The switch has no default, so a value whose form
    // is none of these three writes nothing, yet still takes its hole.
    switch (value->form) {
      case Value::Form::kText:
        out += value->text;
        break;
      case Value::Form::kQuoted:
        // A quoted value goes through AppendQuoted with a cut at 60 bytes, so one long value
        // cannot fill the report line.
        AppendQuoted(out, value->text, kMostOfValue);
        break;
      case Value::Form::kNumber:
        // Numbers go through AppendNumber, the same as the line and column in the head.
        AppendNumber(out, value->number);
        break;
    }
    // The value moves on only after it has filled a hole.
    ++value;
  }
  // The text after the last hole closes the result, for example the closing words of "the port {}
  // is not a number from 1 to 65535".
  out += pattern;
}

// The head has the shape seen in the tests, such as "l:4:8: a CR inside the line is dropped: ".
// The shown line follows the second ": ".
void AppendReportHead(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::size_t column, std::string_view findings) {
  // The list name is appended exactly as the caller shows it; nothing here quotes or cuts it.
  report += shownListName;
  report += ':';
  // The line number comes first and the column second, both in decimal, with ':' between them as
  // in a compiler's message.
  AppendNumber(report, number);
  report += ':';
  AppendNumber(report, column);
  report += ": ";
  report += findings;
  report += ": ";
}

// The column counts from 1 at the line's first byte; a column of 0 is taken as the line's start.
// Lines of 100 bytes or less are always shown whole from their start, with no "..." before them.
void AppendLineAround(std::string& out, std::string_view line, std::size_t column) {
  // A fault in the first two thirds of what is shown is shown from the
  // line's start; one further on, with a third of the width before it.
  constexpr std::size_t kBefore = kMostOfLine / 3;
  // `fault` is the byte index that the 1-based column points at. A column of 0 maps to index 0
  // rather than wrapping below zero.
  const std::size_t fault = column == 0 ? 0 : column - 1;
  std::size_t begin = 0;
  // A long line moves on only when the fault lies past index 67, that is beyond the first two
  // thirds of the 100 shown bytes.
  if (line.size() > kMostOfLine && fault > kMostOfLine - kBefore) {
    // The start keeps 33 bytes before the fault but never passes the point where the last 100
    // bytes begin. Example: in a 300-byte line, column 151 gives index 150 and starts the view at
    // 117. Column 300 gives index 299, and min(266, 200) starts it at 200.
    begin = std::min(fault - kBefore, line.size() - kMostOfLine);
    // The leading "..." marks that the line's start is not shown.
    out += "...";
  }
  // The rest of the line from `begin` goes to AppendShown with the 100-byte limit.
  AppendShown(out, line.substr(begin), kMostOfLine);
}

// The whole report line is the head of AppendReportHead followed by the shown line. The same
// column both opens the head and places the view in AppendLineAround.
void AppendReportLine(std::string& report, std::string_view shownListName, std::uint64_t number,
                      std::size_t column, std::string_view findings, std::string_view line) {
  // The head comes first, so the shown line always ends the report line, after its findings.
  AppendReportHead(report, shownListName, number, column, findings);
  AppendLineAround(report, line, column);
}

// The text comes from the current language's set, so the result follows Language at the time of
// the call. Three entries are empty strings in both sets, so asking for them gives an empty view.
std::string_view CheckTextOf(CheckText text) {
  return TextsOfLanguage().checkTexts[static_cast<std::size_t>(text)];
}

// A label is a summary line's wording for one kind of finding, such as "lines with a CR inside".
// The kind's position in the labels array comes from FindingIndex.
std::string_view FindingLabel(Finding kind) { return TextsOfLanguage().labels[FindingIndex(kind)]; }
