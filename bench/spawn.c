/*
 * Runs a command RUNS times with standard input from INPUT and standard
 * output to OUTPUT, and prints: the median wall time and the median CPU
 * time (user + system) of one run in microseconds, the largest peak
 * resident size in KiB, and the exit status of the last run.  Spawning
 * from C keeps the timer's own cost, and its memory, out of the figures.
 * Usage: spawn RUNS INPUT OUTPUT PROGRAM [ARGUMENT...]
 */
#define _DEFAULT_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

static int byValue(const void* a, const void* b)
{
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double micros(struct timeval t)
{
    return (double)t.tv_sec * 1e6 + (double)t.tv_usec;
}

int main(int argc, char** argv)
{
    if (argc < 5) {
        fprintf(stderr, "usage: spawn RUNS INPUT OUTPUT PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    int runs = atoi(argv[1]);
    if (runs < 1)
        runs = 1;
    double* walls = malloc(sizeof *walls * (size_t)runs);
    double* cpus = malloc(sizeof *cpus * (size_t)runs);
    long peak = 0;
    int status = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, argv[2], O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    for (int i = 0; i < runs; ++i) {
        struct timespec start, end;
        struct rusage usage;
        pid_t pid;
        clock_gettime(CLOCK_MONOTONIC, &start);
        if (posix_spawn(&pid, argv[4], &actions, NULL, argv + 4, environ) != 0) {
            perror(argv[4]);
            return 1;
        }
        wait4(pid, &status, 0, &usage);
        clock_gettime(CLOCK_MONOTONIC, &end);
        walls[i] = (double)(end.tv_sec - start.tv_sec) * 1e6 + (double)(end.tv_nsec - start.tv_nsec) / 1e3;
        cpus[i] = micros(usage.ru_utime) + micros(usage.ru_stime);
        if (usage.ru_maxrss > peak)
            peak = usage.ru_maxrss;
    }
    qsort(walls, (size_t)runs, sizeof *walls, byValue);
    qsort(cpus, (size_t)runs, sizeof *cpus, byValue);
    printf("%.1f %.1f %ld %d\n", walls[runs / 2], cpus[runs / 2], peak,
           WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    free(walls);
    free(cpus);
    return 0;
}
