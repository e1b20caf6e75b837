// What checking one transcript against one program came to.
#pragma once

#include <string>

struct Verdict {
    enum class Kind { passed, differs, unusable };
    std::string transcript;  // as named on the command line, or found in a folder
    std::string program;     // as named; empty for a transcript no program was paired with
    Kind kind = Kind::passed;
    std::string report;  // the difference, or why it could not be checked
    double seconds = 0;

    // The report's first line: where, and what.
    std::string headline() const { return report.substr(0, report.find('\n')); }
};
