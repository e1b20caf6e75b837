// pilechain sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <gtest/gtest.h>

#include "dialogue.h"
#include "stackDialogueCases.h"

TEST(pilechain, PipedOnly)
{
    expectCases(PROGRAM_PATH, stackDialogueCases::cases("\nEnter the number to be insert", "\nno=5"));
}
