// The locals pilechain's step marks name, each with its type.
#pragma once

#include "pictureStep.h"
#include "stack.h"

STEP_LOCAL(node, snode*);
STEP_LOCAL(top, snode*);
