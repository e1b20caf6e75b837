// The locals sortchain's step marks name, each with its type.
#pragma once

#include "Node.h"
#include "pictureStep.h"

STEP_LOCAL(node, Node*);
STEP_LOCAL(current, Node*);
STEP_LOCAL(previous, Node*);
STEP_LOCAL(first, Node*);
STEP_LOCAL(value, int);
STEP_LOCAL(position, int);
