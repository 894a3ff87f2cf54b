// The eleven console messages in English and Russian, and the choice of
// language at start.
#ifndef YARB2DUNQ_TEXT_MESSAGES_H_
#define YARB2DUNQ_TEXT_MESSAGES_H_

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::int32_t LangEnglish = 1;
inline constexpr std::int32_t LangRussian = 2;

enum MessageNumber {
  MsgBanner = 1,  // begins with a line break and holds three lines
  MsgNoListFile,
  MsgNoSettingsFile,
  MsgListFileFound,
  MsgSettingsFileFound,
  MsgOutputCreated,
  MsgSummaryHeading,
  MsgServers,
  MsgRedirects,
  MsgFrames,
  MsgFileTypes,
};
inline constexpr std::size_t kMessageCount = MsgFileTypes;

// LangEnglish or LangRussian; set once by ChooseLanguage, before anything is
// printed.
extern std::int32_t Language;

// Indexed by Language - 1 and message number - 1. The Russian messages are
// held in code page 1251 until ChooseLanguage converts them for the console.
// The texts are constants: nothing is allocated before main, where a
// failure could not be reported.
extern std::array<std::array<std::string_view, kMessageCount>, 2> Messages;

// Russian when the system's default language is Russian as used in Russia
// (0x0419), English otherwise.
void ChooseLanguage();

// Converts the Russian messages, once, to the console's code page.
void ConvertMessagesToOem();

std::string_view MessageText(MessageNumber number);

#endif  // YARB2DUNQ_TEXT_MESSAGES_H_
