#include "dialogue.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "programTranscript.h"
#include "sameBytes.h"
#include "visible.h"

namespace {

// Set once a run has hung: the runs after it are not made.
bool hung = false;

}  // namespace

bool runHung()
{
    return hung;
}

void hangSeen()
{
    hung = true;
}

Case sameAsSession(const std::string& name, const std::string& input, const std::string& program,
                   const std::string& session)
{
    Transcript transcript = programTranscript(program, session);
    return {name, input, pipedOutput(transcript), errorOutput(transcript), transcript.ending.status};
}

std::string hangReport(const Outcome& got)
{
    std::string report = "it hung, and was ended after " + std::to_string(hangLimit.count() / 1000) + " s";
    if (!got.doing.empty())
        report += ": it was " + got.doing;
    // Where it stopped shows in the last it wrote.
    constexpr std::size_t shown = 200;
    std::size_t from = got.out.size() - std::min(got.out.size(), shown);
    return report + "\n  the end of its standard output: " + visible(got.out, from, got.out.size());
}

void expectCases(const std::string& program, const std::vector<Case>& cases)
{
    if (runHung()) {
        ADD_FAILURE() << "not run: an earlier case hung";
        return;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("case: " + c.name);
        PipeChild child(program);
        child.send(c.input);
        Outcome got = child.finish(hangLimit);
        if (got.timedOut) {
            hangSeen();
            ADD_FAILURE() << hangReport(got);
            return;
        }
        EXPECT_TRUE(sameBytes("standard output", c.out, got.out));
        EXPECT_TRUE(sameBytes("standard error", c.err, got.err));
        EXPECT_EQ(c.status, got.status);
    }
}
