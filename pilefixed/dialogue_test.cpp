// pilefixed sessions whose input no terminal can type (a CR before each
// line end): piped only.  The others are transcripts in sessions/.

#include <gtest/gtest.h>

#include "dialogue.h"
#include "stackDialogueCases.h"

TEST(pilefixed, PipedOnly)
{
    expectCases(PROGRAM_PATH, stackDialogueCases::cases("Enter the element to be inserted", "Traverse the element\n5"));
}
