// The entry of the checks that run over the table of programs: the
// arguments left after GoogleTest's own name the programs to check.

#include <gtest/gtest.h>

#include "builtPrograms.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!choosePrograms(argc - 1, argv + 1))
        return 2;
    return RUN_ALL_TESTS();
}
