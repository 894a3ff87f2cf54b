#include "convert/convert.h"

#include <string>

#include "convert/line_reader.h"
#include "convert/record.h"
#include "run/console.h"
#include "run/failure.h"
#include "run/messages.h"
#include "run/text_output.h"
#include "settings/settings.h"

std::int64_t ServerCount = 0;
std::int64_t RedirectCount = 0;
std::int64_t FrameCount = 0;
std::int64_t FileTypeCount = 0;

namespace {

void PrintCount(MessageNumber label, std::int64_t count) {
  std::string line(MessageText(label));
  line += " - ";
  line += std::to_string(count);
  PrintLine(line);
}

void CountRecord(RecordKind kind) {
  switch (kind) {
    case RecordKind::kServer:
      ++ServerCount;
      break;
    case RecordKind::kRedirect:
      ++RedirectCount;
      break;
    case RecordKind::kFrame:
      ++FrameCount;
      break;
    case RecordKind::kFileType:
      ++FileTypeCount;
      break;
    case RecordKind::kNone:
      break;
  }
}

// The kind of record in the line that `list` gave last, counted. A plain
// line comes with the marks of its fields; any other takes the exact path,
// which finds them itself.
RecordKind CountedKind(const LineReader& list, std::string_view line) {
  const RecordKind kind = list.scanned ? KindOfScannedLine(line, list.scan) : KindOfLine(line);
  CountRecord(kind);
  return kind;
}

// A piece of a block too long to be gathered whole, to the output file.
void PutPiece(void* output, std::string_view piece) {
  CheckIo(WriteText(*static_cast<TextOutput*>(output), piece));
}

}  // namespace

void ConvertList(LineReader& list, TextOutput& output) {
  std::string_view line;
  bool haveLine = false;
  for (;;) {
    CheckIo(NextLine(list, line, haveLine));
    if (!haveLine) {
      break;
    }
    const std::size_t most = MaxBlockSize(line);
    if (most > output.blockSize) [[unlikely]] {
      // Written piece by piece, the long fields straight from the line: no
      // copy of a long line is ever gathered.
      if (const RecordKind kind = CountedKind(list, line); kind != RecordKind::kNone) {
        PutRecordBlockInPieces(kind, line, {PutPiece, &output});
      }
      continue;
    }
    // The room is made before the kind is known, so that the kind's tests
    // lead straight to its block.
    char* const room = RoomFor(output, most);
    const RecordKind kind = CountedKind(list, line);
    if (kind == RecordKind::kNone) {
      continue;
    }
    output.used += list.scanned ? WriteScannedRecordBlock(room, kind, line, list.scan)
                                : WriteRecordBlock(room, kind, line);
    CheckIo(WriteOutWhenDue(output));
  }
}

void ConvertListFile() {
  ServerCount = 0;
  RedirectCount = 0;
  FrameCount = 0;
  FileTypeCount = 0;

  LineReader list;
  CheckIo(platform::OpenForReading(ListFileName, list.handle));
  TextOutput output;
  CheckIo(platform::CreateForWriting("DUNQ_servers.lst", output.handle));

  ConvertList(list, output);

  PrintMessage(MsgOutputCreated);
  PrintLine("");
  PrintMessage(MsgSummaryHeading);
  PrintLine("");
  PrintCount(MsgServers, ServerCount);
  PrintCount(MsgRedirects, RedirectCount);
  PrintCount(MsgFrames, FrameCount);
  PrintCount(MsgFileTypes, FileTypeCount);

  CheckIo(platform::CloseFile(list.handle));
  CheckIo(CloseOutput(output));
}
