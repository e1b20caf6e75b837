// The locals rankline's step marks name, each with its type.
#pragma once

#include "pictureStep.h"
#include "priq.h"

STEP_LOCAL(node, pnode*);
STEP_LOCAL(current, pnode*);
STEP_LOCAL(previous, pnode*);
STEP_LOCAL(first, pnode*);
