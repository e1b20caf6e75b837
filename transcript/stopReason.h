// What a program that had to be stopped did, in the same words wherever a
// replay or a recording reports it.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace stopReason {

// "the program wrote more than 4194304 bytes and was stopped; ..."
std::string flooded(std::size_t outputCap);

// "the program neither waited for input nor ended within 5 s"
std::string stuck(std::chrono::milliseconds wait);

// "the program did not end within 5 s" and what it was to end after.
std::string unended(std::chrono::milliseconds wait, const std::string& after);

}  // namespace stopReason
