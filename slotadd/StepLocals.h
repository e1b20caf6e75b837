// The locals slotadd's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(n, int);
STEP_LOCAL(value, int);
