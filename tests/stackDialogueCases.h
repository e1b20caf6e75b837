// The stack programs' sessions that are no transcripts, as the input no
// terminal can type (a CR before each line end) gives them: piped only.
// Each program brings its push prompt and its listing of a stack holding 5.
#pragma once

#include <string>
#include <vector>

#include "dialogue.h"

namespace stackDialogueCases {

inline const std::string menu =
    "1. PUSH\n"
    "2. POP\n"
    "3. Traverse\n"
    "Enter your choice\n";

inline const std::string ask = "\nDo you wish to continue(Y/N)";

inline std::vector<Case> cases(const std::string& prompt, const std::string& listed5)
{
    return {
        {"CR LF line ends", "1\r\n5\r\nY\r\n3\r\nN\r\n", menu + prompt + ask + menu + listed5 + ask, "", 0},
    };
}

}  // namespace stackDialogueCases
