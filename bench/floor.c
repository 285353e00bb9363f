/* The floor to measure against: a static C program that makes one write() of
   the greeting and exits. */
#include <unistd.h>

int main(void)
{
    return write(STDOUT_FILENO, "hello world", 11) == 11 ? 0 : 1;
}
