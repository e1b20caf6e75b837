// The locals rpneval's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(i, int);
STEP_LOCAL(c, char);
STEP_LOCAL(values, float[]);
STEP_LOCAL(right, float);
STEP_LOCAL(left, float);
STEP_LOCAL(cells, float[]);
STEP_LOCAL(result, float);
STEP_LOCAL(expression, char[]);
