#include "convert/record.h"

namespace {

constexpr std::string_view kLineEnd = " :\r\n";

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// One output line: label, value, " :" and CR LF.
void AppendLine(std::string& out, std::string_view label, std::string_view value) {
  out += label;
  out += value;
  out += kLineEnd;
}

void AppendServer(std::string& out, std::string_view workingLine) {
  const std::string_view name = NextField(workingLine);
  const std::string_view rootPath = Trim(NextField(workingLine));
  const std::string_view startPage = NextField(workingLine);
  // The root directory is what follows the two characters that begin the
  // drive part; a path without a drive part is kept whole.
  const std::string_view drive = DrivePart(rootPath);
  AppendLine(out, "Create Server :", name);
  AppendLine(out, "Root Drive : ", drive.substr(0, 1));
  AppendLine(out, "Root Directory : ", drive.empty() ? rootPath : rootPath.substr(2));
  AppendLine(out, "Start Page : \\", Trim(startPage));
}

// The four lines that redirects and frames share.
void AppendTarget(std::string& out, std::string_view firstLabel, std::string_view& workingLine) {
  AppendLine(out, firstLabel, Trim(NextField(workingLine)));
  AppendLine(out, "Target Host : ", Trim(NextField(workingLine)));
  AppendLine(out, "Target Port : ", Trim(NextField(workingLine)));
  AppendLine(out, "Target Page : /", Trim(NextField(workingLine)));
}

void AppendFileType(std::string& out, std::string_view line) {
  out += "File Type : ";
  const std::size_t begin = out.size();
  out += line.substr(line.find('>') + 1);
  for (std::size_t i = begin; i < out.size(); ++i) {
    if (out[i] == '>') {
      out[i] = ':';
    }
  }
  out += "\r\n";
}

void AppendBlock(std::string& out, RecordKind kind, std::string_view line) {
  switch (kind) {
    case RecordKind::kServer:
      AppendServer(out, line);
      break;
    case RecordKind::kRedirect:
      AppendTarget(out, "Create Redirect : ", line);
      break;
    case RecordKind::kFrame:
      AppendTarget(out, "Create Frame : ", line);
      AppendLine(out, "Frame Title : ", Trim(NextField(line)));
      break;
    case RecordKind::kFileType:
      AppendFileType(out, line);
      break;
    case RecordKind::kNone:
      return;
  }
  out += "\r\n";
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
  const std::size_t first = workingLine.find('>');
  if (first != std::string_view::npos) {
    workingLine.remove_prefix(first + 1);
  }
  const std::size_t end = workingLine.find('>');
  return end == std::string_view::npos ? std::string_view() : workingLine.substr(0, end);
}

RecordKind KindOfLine(std::string_view line) {
  const std::size_t end = line.find('>');
  if (end == std::string_view::npos) {
    return RecordKind::kNone;
  }
  const std::string_view tag = Trim(line.substr(0, end));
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

RecordKind AppendRecord(std::string& out, std::string_view line) {
  const RecordKind kind = KindOfLine(line);
  if (kind != RecordKind::kNone) {
    // A block holds at most the line's fields and the labels: growing the
    // buffer once, to that size, keeps a huge record from being copied twice.
    constexpr std::size_t kLabelsAndBreaks = 128;
    out.reserve(out.size() + line.size() + kLabelsAndBreaks);
    AppendBlock(out, kind, line);
  }
  return kind;
}
