// A fresh directory for a test's files, and a file read back whole.
#ifndef YARB2DUNQ_TESTS_SCRATCH_DIRECTORY_H_
#define YARB2DUNQ_TESTS_SCRATCH_DIRECTORY_H_

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// A fresh directory for one test, removed with everything in it at the end.
struct ScratchDirectory {
  std::filesystem::path path;

  ScratchDirectory() {
    path = std::filesystem::temp_directory_path() /
           ("yarb2dunq-test-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path); }

  std::string Write(const std::string& name, std::string_view content) const {
    std::ofstream(path / name, std::ios::binary)
        .write(content.data(), static_cast<std::streamsize>(content.size()));
    return (path / name).string();
  }
};

inline std::string ReadAll(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

#endif  // YARB2DUNQ_TESTS_SCRATCH_DIRECTORY_H_
