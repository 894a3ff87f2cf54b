// Settings files and the value of "List File" in section "Server" that the
// Windows profile reader finds in each. The Linux reader is tested against
// them directly, and both systems' profile functions through real files.
#ifndef YARB2DUNQ_PLATFORM_PROFILE_CORPUS_H_
#define YARB2DUNQ_PLATFORM_PROFILE_CORPUS_H_

#include <string_view>

struct ProfileCase {
  std::string_view content;
  std::string_view value;
};

inline constexpr ProfileCase kProfileCorpus[] = {
    {"[Server]\r\nList File=C:\\yarb\\yarb.lst\r\n", "C:\\yarb\\yarb.lst"},
    {"[Server]\nList File=a.lst", "a.lst"},
    {"[Server]\rList File=a.lst\rOther=b", "a.lst"},
    {"\xEF\xBB\xBF[Server]\nList File=a.lst\n", "a.lst"},
    {"[sErVeR]\nlist file=a.lst\n", "a.lst"},
    {" \t[ Server\t] trailing text\n \tList File \t= \t a b.lst \t\n", "a b.lst"},
    {"[Server]\nList File=\" a.lst \"\n", " a.lst "},
    {"[Server]\nList File='a.lst'\n", "a.lst"},
    {"[Server]\nList File=\"a.lst'\n", "\"a.lst'"},
    {"[Server]\nList File=\"\n", "\""},
    {"[Server]\nList File=a.lst ; comment\n", "a.lst ; comment"},
    {"[Server]\nList File=first.lst\nList File=second.lst\n", "first.lst"},
    {"[Server]\nOther=x\n[Server]\nList File=second.lst\n", ""},
    {"[Other]\nList File=other.lst\n[Server]\nList File=a.lst\n", "a.lst"},
    // Names that differ from the section's or the key's in one byte only.
    {"[Xerver]\nList File=x.lst\n[Server]\nList File=a.lst\n", "a.lst"},
    {"[Servex]\nList File=x.lst\n[Server]\nList File=a.lst\n", "a.lst"},
    {"[Server]\nXist File=x.lst\nList Filx=y.lst\nList File=a.lst\n", "a.lst"},
    {"List File=before.lst\n[Server]\n", ""},
    {"[Server\nList File=a.lst\n", ""},
    {"[Server]\n[Server\nList File=a.lst\n", "a.lst"},
    {"[Server]\nList File\nList File=a.lst\n", ""},
    {"[Server]\nList File=\n", ""},
    {"[Server]\nList File=\"\"\n", ""},
    {"[Server]\nListFile=a.lst\n", ""},
    {"[Server]\n;List File=a.lst\n", ""},
    {"", ""},
    {"[Server]", ""},
};

#endif  // YARB2DUNQ_PLATFORM_PROFILE_CORPUS_H_
