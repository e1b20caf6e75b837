// The locals addrwalk's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(p, const int*);
