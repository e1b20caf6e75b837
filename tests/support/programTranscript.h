// A program's session as its transcript in the program's transcripts/ has
// it: each session is written there once, and every check that needs its
// answers or what the program writes reads it from there.
#pragma once

#include <string>

#include "Transcript.h"

// Throws std::runtime_error, naming the file and line, when it cannot be
// read as a transcript.
Transcript programTranscript(const std::string& program, const std::string& name);

// What a piped replay of the session must see on each stream.
std::string pipedOutput(const Transcript& transcript);
std::string errorOutput(const Transcript& transcript);
