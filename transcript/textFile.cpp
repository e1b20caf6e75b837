#include "textFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string tooLarge(const std::string& name)
{
    return "cannot read " + name + ": larger than " + std::to_string(largestTextFile >> 20) + " MiB";
}

// Reads fd to its end, or false with why once it holds more than the
// largest file taken.
bool readAll(int fd, const std::string& name, std::string& into, std::string& why)
{
    char block[65536];
    for (;;) {
        ssize_t got = ::read(fd, block, sizeof block);
        if (got == 0)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = "cannot read " + name + ": " + std::strerror(errno);
            return false;
        }
        if (into.size() + static_cast<std::size_t>(got) > largestTextFile) {
            why = tooLarge(name);
            into.clear();
            return false;
        }
        into.append(block, static_cast<std::size_t>(got));
    }
}

std::string kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "it is a directory";
    if (S_ISFIFO(mode))
        return "it is a FIFO, not a regular file";
    return "not a regular file";
}

}  // namespace

bool readTextFile(const std::string& name, std::string& into, std::string& why)
{
    into.clear();
    if (name == "-")
        return readAll(STDIN_FILENO, "standard input", into, why);
    // Opened without blocking: a FIFO is refused, not waited on.
    int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = "cannot read " + name + ": " + std::strerror(errno);
        return false;
    }
    struct stat file {};
    bool read = false;
    if (::fstat(fd, &file) != 0)
        why = "cannot read " + name + ": " + std::strerror(errno);
    else if (!S_ISREG(file.st_mode))
        why = "cannot read " + name + ": " + kindOf(file.st_mode);
    else if (static_cast<unsigned long long>(file.st_size) > largestTextFile)
        why = tooLarge(name);
    else {
        into.reserve(static_cast<std::size_t>(file.st_size));
        read = readAll(fd, name, into, why);
    }
    ::close(fd);
    return read;
}

bool writeTextFile(const std::string& name, const std::string& text, std::string& why)
{
    std::string fresh = name + ".new";
    // Created here or not at all: a file or a link planted at that name is
    // neither followed nor written over.
    int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = "cannot write " + fresh + ": " + std::strerror(errno);
        return false;
    }
    // The new file keeps the old one's permissions.
    struct stat old {};
    if (::stat(name.c_str(), &old) == 0)
        static_cast<void>(::fchmod(fd, old.st_mode & 07777));
    std::size_t done = 0;
    errno = 0;
    while (done < text.size()) {
        ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<std::size_t>(put);
    }
    int error = done < text.size() ? (errno != 0 ? errno : EIO) : 0;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(fresh.c_str(), name.c_str()) == 0)
        return true;
    why = error != 0 ? "cannot write " + fresh + ": " + std::strerror(error)
                     : "cannot write " + name + ": " + std::strerror(errno);
    // The failure is what is reported; a failed removal adds nothing to it.
    static_cast<void>(::unlink(fresh.c_str()));
    return false;
}
