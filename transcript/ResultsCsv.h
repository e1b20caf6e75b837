// A class's results as a gradebook takes them: CSV (RFC 4180), one row a
// learner, their score and a column a question; each file not scored a
// row of its own, with why.
#pragma once

#include <string>

#include "ClassResults.h"

std::string resultsCsv(const ClassResults& results);
