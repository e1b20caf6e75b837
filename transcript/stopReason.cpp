/*
 * Words the reasons a program was stopped as fragments with no line end, so that a caller can put
 * its own prefix before them.
 */
#include "stopReason.h"

namespace stopReason {
namespace {

// A limit in seconds, to a tenth: "5 s", "1.5 s".
std::string seconds(std::chrono::milliseconds wait)
{
    // Cut, not rounded: 1550 ms gives 15 tenths and "1.5 s", and less than 100 ms gives "0 s".
    auto tenths = wait.count() / 100;
    return std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "") + " s";
}

}  // namespace

std::string flooded(std::size_t outputCap)
{
    return "the program wrote more than " + std::to_string(outputCap) + " bytes and was stopped; it writes without end";
}

std::string stuck(std::chrono::milliseconds wait)
{
    return "the program neither waited for input nor ended within " + seconds(wait);
}

std::string unended(std::chrono::milliseconds wait, const std::string& after)
{
    return "the program did not end within " + seconds(wait) + " " + after;
}

}  // namespace stopReason
