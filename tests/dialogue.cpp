#include "dialogue.h"

#include <gtest/gtest.h>

#include "sameBytes.h"

void expectCases(const std::string& program, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE("case: " + c.name);
        Outcome got = run(program, c.input);
        EXPECT_FALSE(got.timedOut) << "the program did not end in time";
        EXPECT_TRUE(sameBytes("standard output", c.out, got.out));
        EXPECT_TRUE(sameBytes("standard error", c.err, got.err));
        EXPECT_EQ(c.status, got.status);
    }
}
