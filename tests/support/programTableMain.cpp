// Prints from the table of programs what scripts need of it:
//   program-table names              the programs' names, one a line
//   program-table sessions NAME DIR  every session's answers, one file each,
//                                    named for its transcript, into DIR
//   program-table seeds NAME DIR     the same as the fuzzer's seeds
//   program-table representative NAME  the name of its representative session
//   program-table dictionary NAME    the fuzzer's dictionary of its answers
//   program-table answers NAME SESSION  the answers of the transcript
//                                    SESSION.t in the program's transcripts/

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "hexEscape.h"
#include "programTable.h"
#include "programTranscript.h"

namespace {

// A dictionary value: printable ASCII as it stands, other bytes escaped.
std::string quoted(const std::string& word)
{
    std::string text = "\"";
    for (char c : word) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"' || c == '\\')
            text += hexEscape(byte);
        else
            text += c;
    }
    return text + "\"";
}

void dictionary(const Program& program)
{
    // Besides its own answers, what every program's reads must tell apart.
    std::vector<std::string> words = program.words;
    for (const char* more :
         {"\n", "\r\n", " ", "-", "+", "2147483647", "-2147483648", "2147483648", "99999999999", "1.5", "1e3", "abc"})
        words.emplace_back(more);
    int n = 0;
    for (const std::string& word : words)
        std::cout << "answer" << n++ << "=" << quoted(word) << "\n";
}

bool writeSessions(const Program& program, const std::string& folder, bool asSeeds)
{
    for (const Session& session : program.sessions) {
        std::ofstream file(folder + "/" + program.name + "-" + session.name, std::ios::binary);
        // The fuzzer takes no empty seed: a program that reads nothing gets a line end.
        if (!(file << (asSeeds && session.answers.empty() ? "\n" : session.answers)))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "names" && argc == 2) {
        for (const Program& program : programs())
            std::cout << program.name << '\n';
        return 0;
    }
    const Program* program = argc > 2 ? findProgram(argv[2]) : nullptr;
    if (command == "answers" && program != nullptr && argc == 4) {
        try {
            std::cout << programTranscript(program->name, argv[3]).input();
        } catch (const std::runtime_error& e) {
            std::cerr << "program-table: " << e.what() << '\n';
            return 1;
        }
        return std::cout.flush() ? 0 : 1;
    }
    bool toFolder = command == "sessions" || command == "seeds";
    bool byName = command == "dictionary" || command == "representative";
    if (program == nullptr || (!toFolder && !byName) || toFolder != (argc == 4)) {
        std::cerr << "usage: program-table names, program-table dictionary|representative NAME,"
                     " program-table sessions|seeds NAME DIR, program-table answers NAME SESSION\n";
        return 2;
    }
    if (command == "dictionary")
        dictionary(*program);
    else if (command == "representative")
        std::cout << program->sessions.front().name << '\n';
    else if (!writeSessions(*program, argv[3], command == "seeds"))
        return 1;
    return 0;
}
