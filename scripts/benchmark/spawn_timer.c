/* Times commands side by side: each round launches every command once, in turn, and takes the
 * wall time from spawn to exit. Prints the median of each and the ratio of each to the first.
 *
 *   spawn_timer ROUNDS -- NAME CMD ARGS... -- NAME CMD ARGS...
 */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

enum { kMaxCommands = 4, kMaxRounds = 10000 };

static long long Now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int Compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    if (argc < 5 || strcmp(argv[2], "--") != 0) {
        fprintf(stderr, "usage: spawn_timer ROUNDS -- NAME CMD ARGS... [-- NAME CMD ARGS...]\n");
        return 2;
    }
    const int rounds = atoi(argv[1]);
    if (rounds < 1 || rounds > kMaxRounds) return 2;
    char** commands[kMaxCommands];
    const char* names[kMaxCommands];
    int count = 0;
    for (int i = 2; i < argc; ++i) {
        if (strcmp(argv[i], "--") != 0) continue;
        argv[i] = NULL;  /* ends the previous command's arguments */
        if (count == kMaxCommands || i + 2 >= argc) return 2;
        names[count] = argv[i + 1];
        commands[count] = &argv[i + 2];
        ++count;
    }
    static double times[kMaxCommands][kMaxRounds];
    posix_spawn_file_actions_t quiet; /* what the commands print is not measured on a terminal */
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    for (int round = -1; round < rounds; ++round) { /* one unmeasured round warms the caches */
        for (int c = 0; c < count; ++c) {
            const long long started = Now();
            pid_t pid;
            int status = 0;
            if (posix_spawn(&pid, commands[c][0], &quiet, NULL, commands[c], environ) != 0 ||
                waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "%s failed\n", names[c]);
                return 1;
            }
            if (round >= 0) times[c][round] = (double)(Now() - started) / 1e6;
        }
    }
    double medians[kMaxCommands];
    for (int c = 0; c < count; ++c) {
        qsort(times[c], (size_t)rounds, sizeof(double), Compare);
        medians[c] = times[c][rounds / 2];
    }
    printf("rounds: %d\n", rounds);
    for (int c = 0; c < count; ++c) {
        printf("%-28s median %.3f ms, fastest %.3f ms, ratio to %s %.2f\n", names[c], medians[c],
               times[c][0], names[0], medians[c] / medians[0]);
    }
    return 0;
}
