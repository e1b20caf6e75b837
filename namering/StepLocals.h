// The locals namering's step marks name, each with its type.
#pragma once

#include "pictureStep.h"
#include "rec.h"

STEP_LOCAL(node, rec*);
STEP_LOCAL(previous, rec*);
STEP_LOCAL(newFirst, rec*);
STEP_LOCAL(last, rec*);
STEP_LOCAL(prompt, const char*);
