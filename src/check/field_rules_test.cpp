// The rules of a record's fields, value by value.
#include "check/field_rules.h"

#include <gtest/gtest.h>

namespace {

// Each case goes through HasFormOfField alone; "000000080" passes because IsPort drops leading
// zeros before its five-digit limit, so it is checked as "80".
TEST(FieldRules, TakeAValueAsItStandsOnlyInItsFieldsForm) {
  const struct {
    Field field;
    std::string_view value;
    // Whether the value is written as it stands, with no finding about its field's form.
    bool asItStands;
  } cases[] = {
      {Field::kPort, "80", true},
      {Field::kPort, "65535", true},
      {Field::kPort, "0080", true},
      {Field::kPort, "0", false},
      {Field::kPort, "65536", false},
      {Field::kPort, "+80", false},
      {Field::kPort, "8o80", false},
      {Field::kPort, "000000080", true},
      {Field::kRootPath, "C:\\www", true},
      {Field::kRootPath, "c:", true},
      {Field::kRootPath, "\\\\nas01\\public", true},
      {Field::kRootPath, "\\\\nas01\\\\public", false},  // an empty share
      {Field::kRootPath, "\\\\nas01", false},
      {Field::kRootPath, "1:\\www", false},
      {Field::kRootPath, "www", false},
      {Field::kStartPage, "index.html", true},
      {Field::kStartPage, "\\index.html", false},
      // A page that begins with either mark: the output puts its label's
      // before it.
      {Field::kStartPage, "/index.html", false},
      {Field::kPage, "/board/index.php", false},
      {Field::kPage, "\\board", false},
      {Field::kPage, "board/\\x", true},
      {Field::kName, "/anything", true},
  };
  for (const auto& testCase : cases) {
    // The value is streamed on failure so that a failing case can be told apart from others of the
    // same field.
    EXPECT_EQ(HasFormOfField(testCase.field, testCase.value), testCase.asItStands)
        << testCase.value;
  }
}

TEST(FieldRules, SayWhatKeepsARootPathFromADrive) {
  EXPECT_EQ(FaultOfRootPath("www"), RootPathFault::kNoDrivePart);
  EXPECT_EQ(FaultOfRootPath("1:\\www"), RootPathFault::kDriveNotALetter);
  // Three backslashes leave the server's name empty.
  EXPECT_EQ(FaultOfRootPath("\\\\\\share"), RootPathFault::kNotServerAndShare);
  // A directory after the share still counts as a drive part: only the server and the share need
  // names.
  EXPECT_EQ(FaultOfRootPath("\\\\srv\\share\\dir"), RootPathFault::kNone);
}

}  // namespace
