// The locals slotput's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(i, int);
STEP_LOCAL(k, int);
STEP_LOCAL(value, int);
STEP_LOCAL(array, int[]);
