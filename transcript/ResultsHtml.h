// A class's results as one page to show the class: the scores, and a bar
// chart a question of the answers and the mistakes.  The page stands
// alone (its style inside it, no script, nothing fetched), and every text
// from a file is escaped.
#pragma once

#include <string>

#include "ClassResults.h"

std::string resultsHtml(const ClassResults& results);
