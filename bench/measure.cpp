// measure RESULT COMMAND [ARGUMENT...]: runs the command, with the same
// standard input and output, and writes to the file RESULT its wall-clock
// time in seconds, its peak resident memory in KiB, its CPU time (user and
// system) and its user CPU time alone in seconds, as
// "SECONDS KIB CPU_SECONDS USER_SECONDS". Exits as the
// command did (128 + the signal that ended it). The benchmark times runs
// with it, and the tests measure a run's peak memory.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argumentCount, char** arguments) {
  if (argumentCount < 3) {
    std::fprintf(stderr, "usage: measure RESULT COMMAND [ARGUMENT...]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(arguments[2], arguments + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) {
    std::perror("measure");
    return 2;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  std::FILE* result = std::fopen(arguments[1], "w");
  if (result == nullptr ||
      std::fprintf(result, "%.6f %ld %.6f %.6f\n", elapsed.count(), usage.ru_maxrss,
                   seconds(usage.ru_utime) + seconds(usage.ru_stime),
                   seconds(usage.ru_utime)) < 0 ||
      std::fclose(result) != 0) {
    std::perror(arguments[1]);
    return 2;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
