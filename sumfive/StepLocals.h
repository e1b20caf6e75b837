// The locals sumfive's step marks name, each with its type.
#pragma once

#include <cstdint>

#include "pictureStep.h"

STEP_LOCAL(i, int);
STEP_LOCAL(a, int[]);
STEP_LOCAL(sum, std::int64_t);
