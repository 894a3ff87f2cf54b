// hold_open FILE: holds FILE open for writing, as another program might,
// until standard input ends. Prints "ready" once the file is held.
#include <windows.h>

int main(int argumentCount, char** arguments) {
  if (argumentCount != 2) {
    return 2;
  }
  const HANDLE file = CreateFileA(arguments[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return 1;
  }
  DWORD count = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "ready\n", 6, &count, nullptr);
  char received = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &received, 1, &count, nullptr) && count != 0) {
  }
  CloseHandle(file);
  return 0;
}
