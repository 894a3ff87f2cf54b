#include "text/failure.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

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

TEST(FormatErrorReport, GivesTwoLinesWithOneFinalFullStop) {
  const struct {
    Failure failure;
    std::string_view moduleName;
    std::string_view report;
  } cases[] = {
      {{FailureKind::kInOutError, "I/O error 32", 0x1A2B},
       "yarb2dunq",
       "Exception EInOutError in module yarb2dunq at 00001A2B.\r\nI/O error 32.\r\n"},
      {{FailureKind::kOutOfMemory, "Out of memory.", 0xABCDEF01},
       "yarb2dunq.exe",
       "Exception EOutOfMemory in module yarb2dunq.exe at ABCDEF01.\r\nOut of memory.\r\n"},
      {{FailureKind::kInOutError, "", 0},
       "y",
       "Exception EInOutError in module y at 00000000.\r\n\r\n"},
  };
  for (const auto& testCase : cases) {
    std::array<char, 256> buffer{};
    EXPECT_EQ(FormatErrorReport(testCase.failure, testCase.moduleName, buffer), testCase.report);
  }
}

TEST(FormatErrorReport, CutsAModuleNameTooLongForTheBuffer) {
  std::array<char, 64> buffer{};
  const std::string_view report = FormatErrorReport({FailureKind::kInOutError, "Disk full", 0x10},
                                                    std::string(100, 'n'), buffer);
  EXPECT_EQ(report, "Exception EInOutError in module " + std::string(5, 'n') +
                        " at 00000010.\r\nDisk full.\r\n");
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

TEST(CheckIo, PlacesEachCallSiteApart) {
  std::uint32_t places[2] = {};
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
