// The locals greeter's step marks name, each with its type.
#pragma once

#include "pictureStep.h"

STEP_LOCAL(text, const char*);
