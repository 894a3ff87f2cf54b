// copy_floor LIST OUTPUT BYTES: the tight floor of a conversion. Reads LIST
// and writes BYTES bytes (the size of its conversion) to the new file OUTPUT,
// through buffers of 256 KiB as the program's own, keeping the writes in step
// with the reads: nothing that reads those bytes and writes these can take
// less.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

bool WriteAll(int descriptor, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = write(descriptor, bytes, size);
    if (written <= 0) {
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount != 4) {
    std::fprintf(stderr, "usage: copy_floor LIST OUTPUT BYTES\n");
    return 2;
  }
  const int list = open(arguments[1], O_RDONLY);
  const int output = open(arguments[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const auto outputBytes = std::strtoull(arguments[3], nullptr, 10);
  const off_t listBytes = list < 0 ? -1 : lseek(list, 0, SEEK_END);
  if (list < 0 || output < 0 || listBytes <= 0 || lseek(list, 0, SEEK_SET) != 0) {
    std::perror("copy_floor");
    return 2;
  }
  std::vector<char> buffer(kBufferBytes);
  unsigned long long bytesRead = 0;
  unsigned long long written = 0;
  for (;;) {
    const ssize_t count = read(list, buffer.data(), buffer.size());
    if (count < 0) {
      std::perror("copy_floor");
      return 2;
    }
    bytesRead += static_cast<unsigned long long>(count);
    // As much of the output as the input read so far makes, the last read
    // all of it.
    const unsigned long long due =
        count == 0 ? outputBytes
                   : static_cast<unsigned long long>(static_cast<double>(bytesRead) *
                                                     static_cast<double>(outputBytes) /
                                                     static_cast<double>(listBytes));
    while (written < due) {
      const std::size_t piece =
          static_cast<std::size_t>(std::min<unsigned long long>(due - written, buffer.size()));
      if (!WriteAll(output, buffer.data(), piece)) {
        std::perror("copy_floor");
        return 2;
      }
      written += piece;
    }
    if (count == 0) {
      return close(output) == 0 ? 0 : 2;
    }
  }
}
