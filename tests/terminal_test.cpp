// Each program of the table at a terminal, through dsdemos-transcript as a
// user runs it: its representative session recorded, and the recording
// checked against the program, piped and at a terminal.

#include <chrono>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Child.h"
#include "builtPrograms.h"

namespace {

Outcome transcriptCommand(const std::vector<std::string>& arguments)
{
    Child::Setup setup;
    setup.arguments = arguments;
    return run(COMMAND_PATH, "", setup);
}

}  // namespace

TEST(Terminal, ARecordedSessionChecksAgainstItsProgram)
{
    for (const Built& built : chosenPrograms()) {
        const std::string& name = built.row->name;
        SCOPED_TRACE(name);
        std::string answers = ::testing::TempDir() + name + ".answers";
        std::string session = ::testing::TempDir() + name + ".t";
        std::ofstream(answers, std::ios::binary) << built.row->sessions.front();
        Outcome recorded = transcriptCommand({"record", built.path, answers});
        ASSERT_EQ(0, recorded.status) << recorded.err;
        std::ofstream(session, std::ios::binary) << recorded.out;
        Outcome checked = transcriptCommand({"check", session, built.path});
        EXPECT_EQ(0, checked.status) << checked.out << checked.err;
        EXPECT_EQ("", checked.out);
    }
}
