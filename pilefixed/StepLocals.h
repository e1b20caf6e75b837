// The locals pilefixed's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(value, int);
STEP_LOCAL(top, int);
STEP_LOCAL(i, int);
