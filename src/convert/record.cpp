#include "convert/record.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// The block is written through a cursor into a buffer that has room for it,
// so no single write needs to check for room.
void Put(char*& at, std::string_view text) {
  if (!text.empty()) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  }
}

// One output line: label, value, " :" and CR LF.
void PutLine(char*& at, std::string_view label, std::string_view value) {
  Put(at, label);
  Put(at, value);
  Put(at, " :\r\n");
}

void PutServer(char*& at, std::string_view workingLine) {
  const std::string_view name = NextField(workingLine);
  const std::string_view rootPath = Trim(NextField(workingLine));
  const std::string_view startPage = NextField(workingLine);
  // The root directory is what follows the two characters that begin the
  // drive part; a path without a drive part is kept whole.
  const std::string_view drive = DrivePart(rootPath);
  PutLine(at, "Create Server :", name);
  PutLine(at, "Root Drive : ", drive.substr(0, 1));
  PutLine(at, "Root Directory : ", drive.empty() ? rootPath : rootPath.substr(2));
  PutLine(at, "Start Page : \\", Trim(startPage));
}

// The four lines that redirects and frames share.
void PutTarget(char*& at, std::string_view firstLabel, std::string_view& workingLine) {
  PutLine(at, firstLabel, Trim(NextField(workingLine)));
  PutLine(at, "Target Host : ", Trim(NextField(workingLine)));
  PutLine(at, "Target Port : ", Trim(NextField(workingLine)));
  PutLine(at, "Target Page : /", Trim(NextField(workingLine)));
}

void PutFileType(char*& at, std::string_view line) {
  Put(at, "File Type : ");
  const std::string_view type = line.substr(line.find('>') + 1);
  for (const char c : type) {
    *at++ = c == '>' ? ':' : c;
  }
  Put(at, "\r\n");
}

void PutBlock(char*& at, RecordKind kind, std::string_view line) {
  switch (kind) {
    case RecordKind::kServer:
      PutServer(at, line);
      break;
    case RecordKind::kRedirect:
      PutTarget(at, "Create Redirect : ", line);
      break;
    case RecordKind::kFrame:
      PutTarget(at, "Create Frame : ", line);
      PutLine(at, "Frame Title : ", Trim(NextField(line)));
      break;
    case RecordKind::kFileType:
      PutFileType(at, line);
      break;
    case RecordKind::kNone:
      return;
  }
  Put(at, "\r\n");
}

// The tag of a line: the text before its first '>', blank-trimmed; empty
// when the line holds no '>'.
std::string_view TagOf(std::string_view line) {
  // Most lines begin with two letters and their '>': no search is needed.
  if (line.size() >= 3 && line[2] == '>' && !IsBlank(line[0]) && !IsBlank(line[1]) &&
      line[0] != '>' && line[1] != '>') {
    return line.substr(0, 2);
  }
  const std::size_t end = line.find('>');
  return end == std::string_view::npos ? std::string_view() : Trim(line.substr(0, end));
}

}  // namespace

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && IsBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

std::string_view NextField(std::string_view& workingLine) {
  const std::size_t first = workingLine.starts_with('>') ? 0 : workingLine.find('>');
  if (first != std::string_view::npos) {
    workingLine.remove_prefix(first + 1);
  }
  const std::size_t end = workingLine.find('>');
  if (end == std::string_view::npos) {
    return {};
  }
  const std::string_view field = workingLine.substr(0, end);
  // What the next call removes first is this field; it is removed now, so
  // that its bytes are searched once. The '>' that closes it stays.
  workingLine.remove_prefix(end);
  return field;
}

RecordKind KindOfLine(std::string_view line) {
  const std::string_view tag = TagOf(line);
  if (tag.size() != 2) {
    return RecordKind::kNone;
  }
  // Only the letters a to z change case; every other byte stays as it is.
  const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
  const char first = upper(tag[0]);
  const char second = upper(tag[1]);
  if (first == 'C' && second == 'S') {
    return RecordKind::kServer;
  }
  if (first == 'C' && second == 'R') {
    return RecordKind::kRedirect;
  }
  if (first == 'C' && second == 'F') {
    return RecordKind::kFrame;
  }
  if (first == 'F' && second == 'T') {
    return RecordKind::kFileType;
  }
  return RecordKind::kNone;
}

std::string_view DrivePart(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':') {
    return path.substr(0, 2);
  }
  if (!path.starts_with("\\\\")) {
    return {};
  }
  // "\\server\share": up to the second backslash after the leading two.
  const std::size_t afterServer = path.find('\\', 2);
  if (afterServer != std::string_view::npos) {
    const std::size_t afterShare = path.find('\\', afterServer + 1);
    if (afterShare != std::string_view::npos) {
      return path.substr(0, afterShare);
    }
  }
  if (path.size() > 2 && path.back() == '\\') {
    path.remove_suffix(1);
  }
  return path;
}

std::size_t MaxBlockSize(std::string_view line) {
  constexpr std::size_t kLabelsAndBreaks = 128;
  return line.size() + kLabelsAndBreaks;
}

std::size_t WriteRecordBlock(char* out, RecordKind kind, std::string_view line) {
  char* at = out;
  PutBlock(at, kind, line);
  return static_cast<std::size_t>(at - out);
}
