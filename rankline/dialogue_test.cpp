// rankline sessions that no file could reasonably hold (a million zeros on
// one line), each with the outcome of the transcript in transcripts/ that it
// stretches: piped only.  Every other session is a transcript.

#include <string>

#include <gtest/gtest.h>

#include "dialogue.h"

TEST(rankline, PipedOnly)
{
    const std::string zeros(1 << 20, '0');
    expectCases(PROGRAM_PATH, {
                                  sameAsSession("a choice and an element after a million zeros",
                                                "1\n" + zeros + "5\n" + zeros + "4\n5\n", "rankline",
                                                "one-inserted-listed-then-exit"),
                              });
}
