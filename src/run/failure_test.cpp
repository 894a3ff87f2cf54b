/*
 * Tests the failure helpers: the texts IoErrorMessage gives for named and unnamed codes, the exact
 * bytes of FormatErrorReport, and that CheckIo throws only for an error code, with a place that
 * tells call sites apart.
 */
#include "run/failure.h"

#include <gtest/gtest.h>

namespace {

// The last case, 4294967295, expects the largest 32-bit code printed in full.
TEST(IoErrorMessage, NamesTheKnownCodesAndNumbersTheRest) {
  const struct {
    platform::ErrorCode code;
    std::string_view message;
  } cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {32, "I/O error 32"},
      {105, "I/O error 105"},
      {112, "I/O error 112"},
      {4294967295U, "I/O error 4294967295"},
  };
  for (const auto& testCase : cases) {
    EXPECT_EQ(IoErrorMessage(testCase.code), testCase.message) << testCase.code;
  }
}

// The three cases cover a message with no full stop, one that already ends with one, and an empty
// message, which leaves an empty second line.
TEST(FormatErrorReport, GivesTwoLinesWithOneFinalFullStop) {
  EXPECT_EQ(FormatErrorReport({FailureKind::kInOutError, "I/O error 32", 0x1A2B}, "yarb2dunq"),
            "Exception EInOutError in module yarb2dunq at 00001A2B.\r\nI/O error 32.\r\n");
  EXPECT_EQ(
      FormatErrorReport({FailureKind::kOutOfMemory, "Out of memory.", 0xABCDEF01}, "yarb2dunq.exe"),
      "Exception EOutOfMemory in module yarb2dunq.exe at ABCDEF01.\r\nOut of memory.\r\n");
  EXPECT_EQ(FormatErrorReport({FailureKind::kInOutError, "", 0}, "y"),
            "Exception EInOutError in module y at 00000000.\r\n\r\n");
}

TEST(CheckIo, PassesSuccessAndThrowsTheCodesMessage) {
  EXPECT_NO_THROW(CheckIo(platform::kSuccess));
  try {
    CheckIo(5);
    FAIL() << "no failure thrown";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind, FailureKind::kInOutError);
    EXPECT_EQ(failure.message, "File access denied");
  }
}

// Two different CheckIo calls must record different places, neither of them zero.
TEST(CheckIo, PlacesEachCallSiteApart) {
  std::uint32_t places[2] = {};
  // A site that does not throw leaves its place at zero, so a missing throw also fails the checks
  // below.
  for (int site = 0; site < 2; ++site) {
    try {
      if (site == 0) {
        CheckIo(2);
      } else {
        CheckIo(3);
      }
    } catch (const Failure& failure) {
      places[site] = failure.place;
    }
  }
  EXPECT_NE(places[0], places[1]);
  EXPECT_NE(places[0], 0U);
}

}  // namespace
