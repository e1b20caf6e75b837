/*
 * Loads whole files into strings and replaces files with strings; failure is a false return with
 * the reason in `why`, which a successful read may also have overwritten.
 */
#include "textFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include <sys/stat.h>

namespace {

bool readAll(std::istream& in, std::string& into)
{
    std::ostringstream text;
    // An empty source sets failbit on `text`, not on `in`, so an empty file still succeeds and
    // gives an empty string.
    text << in.rdbuf();
    into = text.str();
    return !in.bad();
}

}  // namespace

bool readTextFile(const std::string& name, std::string& into, std::string& why)
{
    if (name == "-") {
        why = "cannot read standard input";
        return readAll(std::cin, into);
    }
    struct stat file {};
    if (::stat(name.c_str(), &file) != 0) {
        why = "cannot read " + name + ": " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(file.st_mode)) {
        why = "cannot read " + name + ": it is a directory";
        return false;
    }
    std::ifstream in(name, std::ios::binary);
    why = "cannot read " + name;
    return in && readAll(in, into);
}

bool writeTextFile(const std::string& name, const std::string& text, std::string& why)
{
    // Beside the target, so the rename stays in one folder; a leftover file of this name is
    // overwritten.
    std::string fresh = name + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << text;
        // Closing flushes the buffer, so a late write error shows in the test below, before the
        // old file is replaced.
        out.close();
        if (!out) {
            // The failed write is what is reported; a failed removal adds
            // nothing to it.
            static_cast<void>(std::remove(fresh.c_str()));
            why = "cannot write " + fresh;
            return false;
        }
    }
    if (std::rename(fresh.c_str(), name.c_str()) != 0) {
        why = "cannot write " + name + ": " + std::strerror(errno);
        static_cast<void>(std::remove(fresh.c_str()));
        return false;
    }
    return true;
}
