/*
 * The floor a scripted session is measured against: it reads the same
 * input and writes the same output bytes as the program did, in blocks of
 * the same size, and does nothing else.  Usage: floor OUTPUT-FILE < INPUT
 */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

static char block[1 << 16];

static void writeAll(const char* bytes, ssize_t count)
{
    while (count > 0) {
        ssize_t put = write(1, bytes, (size_t)count);
        if (put <= 0)
            exit(1);
        bytes += put;
        count -= put;
    }
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: floor OUTPUT-FILE < INPUT\n");
        return 2;
    }
    int output = open(argv[1], O_RDONLY);
    if (output < 0) {
        perror(argv[1]);
        return 1;
    }
    while (read(0, block, sizeof block) > 0)
        ;
    ssize_t got;
    while ((got = read(output, block, sizeof block)) > 0)
        writeAll(block, got);
    return 0;
}
