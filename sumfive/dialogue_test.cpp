// sumfive sessions that no file could reasonably hold (a million zeros on
// one line), each with the outcome of the transcript in transcripts/ that it
// stretches: piped only.  Every other session is a transcript.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

TEST(sumfive, PipedOnly)
{
    expectCases(PROGRAM_PATH, {
                                  sameAsSession("a million zeros before the last value",
                                                "1 2 3 4 " + std::string(1 << 20, '0') + "5\n", "sumfive", "1-to-5"),
                              });
}
