/* Times whole runs of several commands, alternating between them so that a
   machine's drift in speed falls on all alike, and prints each command's
   median wall time in microseconds and its median count of minor page faults,
   one line each, in the order given:
       alternate RUNS COMMAND [ARG...] [-- COMMAND [ARG...]]...
   Each round runs every command once, in reverse order every other round.
   Standard output goes to /dev/null. posix_spawn starts each without copying
   this process's pages, so the faults counted are the command's own. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static int compare(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: alternate RUNS COMMAND [ARG...] [-- COMMAND [ARG...]]...\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    char** commands[64];
    int count = 0;
    commands[count++] = &argv[2];
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0 && count < 64) {
            argv[i] = NULL;
            commands[count++] = &argv[i + 1];
        }
    }
    double* times = calloc((size_t)(runs * count), sizeof *times);
    double* faults = calloc((size_t)(runs * count), sizeof *faults);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (runs < 1 || times == NULL || faults == NULL) {
        return 2;
    }
    for (int round = 0; round < runs; ++round) {
        for (int k = 0; k < count; ++k) {
            const int c = round % 2 == 0 ? k : count - 1 - k;
            pid_t pid;
            int status;
            struct rusage usage;
            const double start = now();
            if (posix_spawn(&pid, commands[c][0], &actions, NULL, commands[c], environ) != 0 ||
                wait4(pid, &status, 0, &usage) != pid) {
                perror(commands[c][0]);
                return 1;
            }
            times[c * runs + round] = now() - start;
            faults[c * runs + round] = (double)usage.ru_minflt;
        }
    }
    for (int c = 0; c < count; ++c) {
        qsort(&times[c * runs], (size_t)runs, sizeof *times, compare);
        qsort(&faults[c * runs], (size_t)runs, sizeof *faults, compare);
        printf("%.1f %.0f\n", times[c * runs + runs / 2], faults[c * runs + runs / 2]);
    }
    return 0;
}
