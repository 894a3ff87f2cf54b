#include "convert/convert.h"

#include <algorithm>
#include <string>

#include "convert/line_reader.h"
#include "convert/line_scan.h"
#include "convert/record.h"
#include "settings/settings.h"
#include "text/console.h"
#include "text/failure.h"
#include "text/messages.h"
#include "text/text_output.h"

std::int64_t ServerCount = 0;
std::int64_t RedirectCount = 0;
std::int64_t FrameCount = 0;
std::int64_t FileTypeCount = 0;

namespace {

void PrintCount(MessageNumber label, std::int64_t count) {
  PrintLine(CountLine(MessageText(label), count));
}

// A piece of a block too long to be gathered whole, to the output file.
void PutPiece(void* output, std::string_view piece) {
  CheckIo(WriteText(*static_cast<TextOutput*>(output), piece));
}

// The records of the loop below, by kind: counted in place, one increment
// a line with no test of its kind, and added to the four counts when the
// loop ends or writes out.
struct CountsByKind {
  std::int64_t count[5] = {};

  void Add(RecordKind kind) { ++count[static_cast<std::size_t>(kind)]; }

  void AddToTotals() {
    for (const RecordKind kind :
         {RecordKind::kServer, RecordKind::kRedirect, RecordKind::kFrame, RecordKind::kFileType}) {
      *CountOf(kind) += count[static_cast<std::size_t>(kind)];
    }
    *this = {};
  }
};

// Converts the plain lines that the reader has scanned, one after another,
// with the places in the reader's buffer and in the output's kept in
// registers; stops before the first line that is not one of them, or when
// the output has no room known for another block. Gives true when it
// stopped as a write-out gave the output another buffer: the next call goes
// on in that one.
bool ConvertScannedLines(LineReader& list, TextOutput& output) {
  ScannedLines lines = BeginScannedLines(list);
  // Room for the block of the longest line that the scanned part can still
  // give: while `at` stays at or below `full`, any line's block fits.
  const std::size_t most = MaxBlockSize(lines.begin < lines.end ? lines.end - lines.begin : 0);
  char* at = RoomFor(output, most);
  char* const base = output.buffer.get();
  char* const full = base + output.capacity - most;
  char* const due = base + DueSize(output);
  // One test a block for both.
  char* const check = std::min(due, full + 1);
  std::string_view line;
  LineScan scan;
  CountsByKind counts;
  while (NextScannedLine(lines, line, scan)) {
    const RecordKind kind = KindOfScannedLine(line, scan);
    counts.Add(kind);
    if (kind == RecordKind::kNone) {
      continue;
    }
    at += WriteScannedRecordBlock(at, kind, line, scan);
    if (at >= check) [[unlikely]] {
      output.used = static_cast<std::size_t>(at - base);
      if (at >= due) {
        counts.AddToTotals();
        CheckIo(WriteOutWhenDue(output));
        if (output.buffer.get() != base) {
          EndScannedLines(list, lines);
          return true;
        }
        at = base + output.used;
      }
      if (at > full) {
        break;  // no room known for another block: the next call makes it
      }
    }
  }
  counts.AddToTotals();
  EndScannedLines(list, lines);
  output.used = static_cast<std::size_t>(at - base);
  return false;
}

#if defined(__x86_64__) || defined(__i386__)
// The loop is built whole once more for the vector instructions that the
// block scan takes, and taken with it, so that the tests that convert with
// each scan version run each build: with SSE2 for a 32-bit processor,
// which may lack it (the program is built without), and with AVX2, BMI1
// and BMI2, whose 32-byte moves and one-instruction bit operations make
// the loop shorter.
[[gnu::flatten]] bool ConvertScannedLinesPlain(LineReader& list, TextOutput& output) {
  return ConvertScannedLines(list, output);
}

#ifdef __i386__
[[gnu::target("sse2"), gnu::flatten]] bool ConvertScannedLinesSse2(LineReader& list,
                                                                   TextOutput& output) {
  return ConvertScannedLines(list, output);
}
#endif

[[gnu::target("avx2,bmi,bmi2"), gnu::flatten]] bool ConvertScannedLinesAvx2(LineReader& list,
                                                                            TextOutput& output) {
  return ConvertScannedLines(list, output);
}
#endif

// ConvertScannedLines, as built for this processor.
bool ConvertScannedLinesHere(LineReader& list, TextOutput& output) {
#if defined(__x86_64__) || defined(__i386__)
  switch (ScanBlocksInstructions()) {
    case ScanInstructions::kAvx2:
      return ConvertScannedLinesAvx2(list, output);
#ifdef __i386__
    case ScanInstructions::kSse2:
      return ConvertScannedLinesSse2(list, output);
#endif
    default:
      return ConvertScannedLinesPlain(list, output);
  }
#else
  return ConvertScannedLines(list, output);
#endif
}

}  // namespace

std::string CountLine(std::string_view label, std::int64_t count) {
  std::string line(label);
  line += " - ";
  line += std::to_string(count);
  return line;
}

void PrintSummaryCounts() {
  PrintMessage(MsgSummaryHeading);
  PrintLine("");
  PrintCount(MsgServers, ServerCount);
  PrintCount(MsgRedirects, RedirectCount);
  PrintCount(MsgFrames, FrameCount);
  PrintCount(MsgFileTypes, FileTypeCount);
}

void ConvertList(LineReader& list, TextOutput& output) {
  std::string_view line;
  bool haveLine = false;
  for (;;) {
    while (ConvertScannedLinesHere(list, output)) {
    }
    // Then one line that they left, by the exact path, or the end of the
    // input.
    CheckIo(NextLine(list, line, haveLine));
    if (!haveLine) {
      break;
    }
    const RecordKind kind = KindOfLine(line);
    CountRecord(kind);
    if (kind == RecordKind::kNone) {
      continue;
    }
    const std::size_t most = MaxBlockSize(line.size());
    if (most > output.blockSize) [[unlikely]] {
      // Written piece by piece, the long fields straight from the line: no
      // copy of a long line is ever gathered.
      PutRecordBlockInPieces(kind, line, {PutPiece, &output});
      continue;
    }
    output.used += WriteRecordBlock(RoomFor(output, most), kind, line);
    CheckIo(WriteOutWhenDue(output));
  }
}

void ResetCounts() {
  ServerCount = 0;
  RedirectCount = 0;
  FrameCount = 0;
  FileTypeCount = 0;
}

void ConvertListFile() {
  ResetCounts();

  LineReader list;
  CheckIo(OpenForLines(list, ListFileName));
  TextOutput output;
  CheckIo(platform::CreateForWriting("DUNQ_servers.lst", output.handle));
  // A list that fills the first read makes more than one block of output:
  // the blocks are written while the next are converted. (A short list,
  // as most are, starts no thread.)
  if (list.initialCapacity >= kReadBufferBytes) {
    WriteBehind(output);
  }

  ConvertList(list, output);
  // The summary says the file was created only once every byte of it has
  // gone out: a write that fails, up to the last, ends the run before it.
  CheckIo(FinishWriting(output));

  PrintMessage(MsgOutputCreated);
  PrintLine("");
  PrintSummaryCounts();

  CheckIo(platform::CloseFile(list.handle));
  CheckIo(CloseOutput(output));
}
