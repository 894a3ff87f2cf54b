/* The smallest program to compare the start of yarb2dunq with. */
#include <stdio.h>

int main(void) {
  printf("hello\n");
  return 0;
}
