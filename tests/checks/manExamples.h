// The example sessions of a man page, as transcripts.  Each .EX block of
// EXAMPLES holds one or more commands after the shell's "$ ": "$ prog" runs
// the program at a terminal, the bold texts being what was typed;
// "$ printf '...' | prog" pipes the answers in; "$ echo $?" gives the exit
// status of the command before it.
#pragma once

#include <string>
#include <vector>

struct Example {
    std::string name;         // the page and the command's place in it
    std::string transcript;   // in the transcript format
    bool atTerminal = true;   // false: piped only, as the page shows it
    bool anyEnding = false;   // the page does not show the exit status
    bool anyAddress = false;  // the page shows addresses, which differ from run to run
};

// Empty, with `problem` set, where the page cannot be read as sessions.
std::vector<Example> manExamples(const std::string& page, const std::string& program, std::string& problem);
