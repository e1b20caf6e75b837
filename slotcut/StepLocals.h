// The locals slotcut's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(i, int);
STEP_LOCAL(k, int);
STEP_LOCAL(array, int[]);
