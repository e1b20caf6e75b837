// The locals twoends' step marks name, each with its type.
#pragma once

#include "node.h"
#include "pictureStep.h"

STEP_LOCAL(value, int);
STEP_LOCAL(added, node*);
STEP_LOCAL(leaving, node*);
STEP_LOCAL(element, node*);
