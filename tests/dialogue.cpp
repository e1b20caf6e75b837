/*
 * Takes the expected output, error text and status of a case from a session's transcript, while
 * the input comes from the caller, and compares real runs with such rows.
 */
#include "dialogue.h"

#include <gtest/gtest.h>

#include "sameBytes.h"
#include "sessionTranscript.h"

Case sameAsSession(const std::string& name, const std::string& input, const std::string& program,
                   const std::string& session)
{
    Transcript transcript = sessionTranscript(program, session);
    return {name, input, pipedOutput(transcript), errorOutput(transcript), transcript.ending.status};
}

void expectCases(const std::string& program, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE("case: " + c.name);
        Outcome got = run(program, c.input);
        // The checks do not stop the case, so one that fails still gets the checks after it.
        EXPECT_FALSE(got.timedOut) << "the program did not end in time";
        EXPECT_TRUE(sameBytes("standard output", c.out, got.out));
        EXPECT_TRUE(sameBytes("standard error", c.err, got.err));
        EXPECT_EQ(c.status, got.status);
    }
}
